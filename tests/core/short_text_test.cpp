#include "core/short_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShortText, ActsAsTheTextItHolds) {
  EXPECT_EQ(sizeof(TevShortText), sizeof(void*));
  TevShortText text;
  EXPECT_TRUE(text.empty());
  EXPECT_STREQ(text.c_str(), "");
  EXPECT_EQ(std::string(text), "");
  text = std::string("K12");
  EXPECT_EQ(text.size(), 3u);
  EXPECT_STREQ(text.c_str(), "K12");
  EXPECT_TRUE(text == "K12");
  EXPECT_TRUE(text < TevShortText("K2"));
  EXPECT_TRUE(text != TevShortText("K1"));
  text = text.view().substr(1);  // from its own bytes
  EXPECT_EQ(text.str(), "12");
  TevShortText copy = text;
  text = "";
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(copy.str(), "12");
  std::string longer(300, 'y');  // the holder cuts; the text keeps what it is given
  copy = longer;
  EXPECT_EQ(copy.str(), longer);
}

}  // namespace
