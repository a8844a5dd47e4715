// A journal is read only whole: every cut and every changed byte is
// refused, and so is a journal whose checksum holds but whose counts,
// lengths, kinds or names are not what a save writes.
#include "core/save_journal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/fnv1a.h"

namespace {

// An entry with a temporary stands for a rename onto the first name; one with an empty temporary,
// like ev.002, stands for a removal.
const std::vector<TevSaveJournalEntry> kEntries = {{"ev.001", ".ev.001.tevsave-Aaaaa1"},
                                                   {"ev.002", ""},
                                                   {"ev.prj", ".ev.prj.tevsave-Bbbbb2"}};

// Four bytes, lowest first: 3 becomes 03 00 00 00.
std::string Int(uint32_t value) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  return bytes;
}

// The length in bytes goes in front, so "ev.001" is 06 00 00 00 and then its six bytes.
std::string Name(const std::string& name) { return Int(static_cast<uint32_t>(name.size())) + name; }

// A journal of the body, as the layout has it: the mark, the body, the
// checksum of both.
std::string Journal(const std::string& body) {
  std::string bytes = "TEV SAVE JOURNAL" + body;
  return bytes + Int(TevFnv1a(bytes));
}

TEST(SaveJournal, ReadsBackWhatWasWritten) {
  std::string bytes = TevEncodeSaveJournal(kEntries);
  // Put together here without the encoder, so a change made alike in encoder and decoder still
  // shows. A removal has the kind byte 2 and one name, a rename the kind byte 1 and two.
  std::string expected = Journal(Int(3) + "\x1" + Name("ev.001") + Name(".ev.001.tevsave-Aaaaa1") + "\x2" +
                                 Name("ev.002") + "\x1" + Name("ev.prj") + Name(".ev.prj.tevsave-Bbbbb2"));
  EXPECT_EQ(bytes, expected);
  std::vector<TevSaveJournalEntry> entries;
  ASSERT_TRUE(TevDecodeSaveJournal(bytes, &entries));
  EXPECT_EQ(entries, kEntries);
}

TEST(SaveJournal, EveryCutAndEveryChangedByteIsRefused) {
  std::string bytes = TevEncodeSaveJournal(kEntries);
  std::vector<TevSaveJournalEntry> entries;
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_FALSE(TevDecodeSaveJournal(bytes.substr(0, size), &entries)) << size;
  for (size_t at = 0; at < bytes.size(); ++at)
    for (int bit : {0x01, 0x20, 0x80}) {
      std::string changed = bytes;
      // Flipping a bit gives a different byte whatever was there, so no round tests the unchanged
      // journal by accident.
      changed[at] = static_cast<char>(changed[at] ^ bit);
      EXPECT_FALSE(TevDecodeSaveJournal(changed, &entries)) << at << " ^ " << bit;
      EXPECT_TRUE(entries.empty());
    }
}

TEST(SaveJournal, ACheckedJournalWithWhatNoSaveWritesIsRefused) {
  const std::string rename = "\x1" + Name("ev.001") + Name(".ev.001.tevsave-Aaaaa1");
  // Only the body is given; Journal adds the mark and a matching checksum, so each refusal has to
  // come from a check of the content. The length 0xFFFFFFF0 is near the top of 32 bits: adding 16
  // to it wraps to 0, so a bounds check done by such a sum would let it pass. The name with a NUL
  // is built with its length of 7, or it would end after "ev".
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"no count", ""},
      {"a count beyond the bytes", Int(1000) + rename},
      {"a count of all the bits", Int(0xFFFFFFFF) + rename},
      {"fewer entries than counted", Int(2) + rename},
      {"bytes after the last entry", Int(1) + rename + "x"},
      {"a name longer than the bytes left", Int(1) + "\x2" + Int(0xFFFFFFF0) + "ev.001"},
      {"a name longer than a file name", Int(1) + "\x2" + Name(std::string(300, 'e'))},
      {"an unknown kind", Int(1) + "\x3" + Name("ev.001")},
      {"an empty name", Int(1) + "\x2" + Name("")},
      {"a name with a folder", Int(1) + "\x2" + Name("alt/ev.001")},
      {"the parent folder", Int(1) + "\x2" + Name("..")},
      {"a name with a NUL", Int(1) + "\x2" + Name(std::string("ev\0.001", 7))},
      {"a rename without its temporary", Int(1) + "\x1" + Name("ev.001")},
      {"a temporary of another target",
       Int(1) + "\x1" + Name("ev.001") + Name(".ev.002.tevsave-Aaaaa1")},
      {"a temporary not named as a save names them", Int(1) + "\x1" + Name("ev.001") + Name("ev.001.yeni")},
  };
  for (const Case& c : cases) {
    std::vector<TevSaveJournalEntry> entries;
    EXPECT_FALSE(TevDecodeSaveJournal(Journal(c.body), &entries)) << c.what;
  }
  std::vector<TevSaveJournalEntry> entries;
  // The valid entry many of the rows are built on is accepted by itself, which shows that the
  // helpers are not what gets the rows refused.
  EXPECT_TRUE(TevDecodeSaveJournal(Journal(Int(1) + rename), &entries)) << "the same, whole";
}

TEST(SaveJournal, ItsNameFitsBesideTheMainFile) {
  EXPECT_EQ(TevSaveJournalPath("/x/ev.prj"), "/x/ev.prj.journal");
  EXPECT_EQ(TevSaveJournalPath("ev.prj"), "ev.prj.journal");
  std::string turkish;
  while (turkish.size() < 300) turkish += "ş";
  std::string name = TevSaveJournalPath("/x/" + turkish).substr(3);
  // The ending takes 8 of the 255 bytes and leaves 247, an odd number. A cut right at the limit
  // would split a two-byte letter, so at most 246 bytes of the name can stay.
  EXPECT_LE(name.size(), 255u);
  EXPECT_EQ(name.substr(name.size() - 8), ".journal");
  EXPECT_EQ(turkish.compare(0, name.size() - 8, name, 0, name.size() - 8), 0) << "the start of the name";
  EXPECT_EQ((name.size() - 8) % 2, 0u) << "no letter cut in two";
}

}  // namespace
