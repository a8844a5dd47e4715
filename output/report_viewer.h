#pragma once
// The report program's work: a report command file read, laid out and
// shown in the print preview, where the user prints it or writes it to a
// PDF file; or written to a PDF file straight away. A damaged file shows
// a message naming the file, the line and the fault, and nothing else.
#include <string>

// Shows the file's pages; false (after the message) when it was refused.
bool TevShowReportFile(const std::string& path);
// Writes the file's pages into the PDF file; false (after a message) when
// the file was refused or the PDF could not be written.
bool TevWriteReportPdf(const std::string& path, const std::string& pdfPath);
