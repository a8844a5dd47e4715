#pragma once
// The program's resources loaded (the texts and dialog templates of the 3D
// views) and the 3D settings at their defaults, both put back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"

class Settings3DFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = TevRes();
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    TevSettings3DViewDefaults(TevGS().View3D());
  }
  void TearDown() override {
    TevSetResources(saved_);
    TevSettings3DViewDefaults(TevGS().View3D());
  }

 private:
  TevResources saved_;
};
