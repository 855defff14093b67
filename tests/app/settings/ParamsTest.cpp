/*
 * Checks the process-wide store that passes values of mixed types under text keys. Put decides the
 * type of an entry, and Get must ask for exactly that type or it throws ParamTypeError. An absent
 * key is no error and reads as the empty value of the requested type.
 */
#include <gtest/gtest.h>

#include "app/launch/ProcessState.h"
#include "app/settings/Params.h"

using app::Params;
using app::ParamTypeError;

namespace {

// The store is shared by the whole process, so it is cleared on both sides of each test.
class ParamsTest : public ::testing::Test {
 protected:
  void SetUp() override { app::ResetProcessState(); }
  void TearDown() override { app::ResetProcessState(); }
};

TEST_F(ParamsTest, ATextReadsBackAndAsAWholeNumberFailsWithTheKeyInTheMessage) {
  Params::Put("Test", "Hello!!!");
  EXPECT_EQ(Params::Get<std::string>("Test"), "Hello!!!");
  try {
    Params::Get<int>("Test");
    // Reached only when Get does not throw, which would otherwise let the test pass unnoticed.
    FAIL() << "no error";
  } catch (const ParamTypeError& e) {
    EXPECT_STREQ(e.what(), "Param: Invalid type for key: Test");
  }
}

TEST_F(ParamsTest, AnAbsentKeyReadsAsTheTypesEmptyValueAlsoAfterDelete) {
  EXPECT_EQ(Params::Get<float>("CameraPosX"), 0.0f);
  EXPECT_EQ(Params::Get<int>("n"), 0);
  EXPECT_EQ(Params::Get<std::string>("CardSet"), "");
  Params::Put("CameraPosX", 3.5f);
  EXPECT_EQ(Params::Get<float>("CameraPosX"), 3.5f);
  Params::Delete("CameraPosX");
  EXPECT_EQ(Params::Get<float>("CameraPosX"), 0.0f);
  Params::Delete("CameraPosX");  // absent: nothing happens
  EXPECT_FALSE(Params::Has("CameraPosX"));
}

TEST_F(ParamsTest, AWholeNumberIsNoRealNumberAndNoneIsOfNoType) {
  Params::Put("k", 2);
  // There is no conversion between number types: the stored int 2 is not readable as 2.0f.
  EXPECT_THROW(Params::Get<float>("k"), ParamTypeError);
  Params::Put("k", nullptr);
  // An entry holding nullptr is present, so reading it throws instead of giving the empty value of
  // an absent key.
  EXPECT_TRUE(Params::Has("k"));
  EXPECT_THROW(Params::Get<std::string>("k"), ParamTypeError);
  EXPECT_THROW(Params::Get<int>("k"), ParamTypeError);
}

TEST_F(ParamsTest, PuttingAnotherTypeReplacesTheValue) {
  Params::Put("CardSet", "Birds");
  Params::Put("CardSet", 7);
  EXPECT_EQ(Params::Get<int>("CardSet"), 7);
  EXPECT_THROW(Params::Get<std::string>("CardSet"), ParamTypeError);
}

TEST_F(ParamsTest, AnObjectReferenceIsKeptWithItsType) {
  struct Thing {
    int value = 4;
  } thing;
  // The store is given an address, so the object must live as long as the entry is read.
  Params::Put("obj", &thing);
  EXPECT_EQ(Params::Get<Thing*>("obj"), &thing);
  EXPECT_THROW(Params::Get<int>("obj"), ParamTypeError);
}

}  // namespace
