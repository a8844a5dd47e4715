/*
 * Checks that fields written through a view land at exact byte offsets of a fixed-size block, and
 * that reaching past its end stops the process.
 */
#include "model/byte_block.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteBlock, FieldsAtOddOffsetsAreLittleEndian) {
  TevByteBlock<32> block;
  TevByteView v = block.View();
  v.SetDouble(3, 1.0);
  v.SetInt(11, -2);
  v.SetByte(15, 0x1FF);
  EXPECT_EQ(std::memcmp(block.Data() + 3, "\0\0\0\0\0\0\xF0\x3F", 8), 0);
  // 0x1FF keeps only its low byte, so the FF at 15 follows the four bytes of -2.
  EXPECT_EQ(std::memcmp(block.Data() + 11, "\xFE\xFF\xFF\xFF\xFF", 5), 0);
  EXPECT_EQ(v.Double(3), 1.0);
  EXPECT_EQ(v.Int(11), -2);
  EXPECT_TRUE(v.Flag(15));
  EXPECT_EQ(block.Data()[0], 0) << "untouched bytes stay zero";
}

TEST(ByteBlock, SubViewsAndTexts) {
  TevByteBlock<40> block;
  TevByteView sub = block.Sub(8, 16);
  sub.SetText(2, 6, "DASHDOT");
  EXPECT_EQ(sub.Text(2, 6), "DASHD");
  sub.SetText(2, 6, "şş");
  EXPECT_EQ(sub.Text(2, 6), "şş");
  // The sub-view's start 8 plus the field's offset 2 gives byte 10.
  std::memset(block.Data() + 10, 'x', 6);  // a field without its NUL
  EXPECT_EQ(sub.Text(2, 6), "xxxxxx");
}

TEST(ByteBlock, FontRoundTrip) {
  TevByteBlock<70> block;
  TevLogFont font;
  TevInitLogFont(&font);
  font.italic = 1;
  block.View().SetFont(5, font);
  EXPECT_EQ(block.View().Font(5), font);
  // The face name lies 28 bytes into the font record, and 5 + 28 = 33.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.Data()) + 33), "Times New Roman");
}

TEST(ByteBlockDeathTest, FieldOutsideTheBlockStops) {
  TevByteBlock<8> block;
  // A double at 1 needs bytes 1 to 8, but the last one is 7.
  EXPECT_DEATH(block.View().Double(1), "outside a block");
  EXPECT_DEATH(block.Sub(4, 8), "outside a block");
}

}  // namespace
