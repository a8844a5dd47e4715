#pragma once
// The block file: the copy buffer's entities on disk, to be pasted into
// another project or program session. The block kind's header, then the
// entity list (a count, then each entity's type code and record) with the
// coordinates relative to the base point of the copy; no nodes, layer
// table or base point of its own.
//
// A block file is outside input: the reader checks every count and length
// against what is left of the file (model/binary_file.h), and a file that
// is not read whole (another kind, an unknown type code, a record cut
// short) is reported and leaves the buffer empty, so nothing half-read is
// ever pasted.
#include <string>

class TevCopyBuffer;
class TevUserPolicy;

// Writes the buffer's entities; false, the failure told to the policy and
// any file of that name left as it was, when the file cannot be written.
bool TevWriteBlockFile(const TevCopyBuffer& buffer, const std::string& path, TevUserPolicy& policy);
// Replaces the buffer's entities with the file's, the base point at the
// origin; false, the buffer empty and the failure told, when the file is
// not read whole.
bool TevReadBlockFile(TevCopyBuffer& buffer, const std::string& path, TevUserPolicy& policy);
