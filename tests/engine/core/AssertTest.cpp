/*
 * Checks what happens when an engine check fails, both when execution goes on and when it stops.
 * In the fixture tests a failed check produces an AssertFailure, the handler copies it into the
 * fixture's list, and the test then reads its fields. The handler is a plain function, so it
 * reaches the list through a file-level pointer that is set only while a fixture exists. The death
 * test has no fixture, so there a failed assert ends the process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"

using namespace engine;

namespace {

std::vector<AssertFailure>* recorded = nullptr;
void Record(const AssertFailure& f) { recorded->push_back(f); }

// Records failures instead of stopping, for the paths a release build takes.
class AssertTest : public ::testing::Test {
 protected:
  // This body runs after both members are built, and the destructor's body before either is
  // destroyed. A check failing outside that span would make Record follow a null pointer.
  AssertTest() { recorded = &failures; }
  ~AssertTest() override { recorded = nullptr; }
  std::vector<AssertFailure> failures;
  ScopedAssertHandler handler{&Record};
};

int Halve(int value) {
  WARDEN_CHECK_OR_RETURN(value % 2 == 0, "Test", "odd value", -1);
  return value / 2;
}

void Touch(bool ok, int& touched) {
  WARDEN_CHECK_OR_RETURN(ok, "Test", "not ok");
  ++touched;
}

}  // namespace

TEST_F(AssertTest, CheckOrReturnLeavesWithTheGivenValueAndNamesWhereItFailed) {
  EXPECT_EQ(Halve(8), 4);
  EXPECT_TRUE(failures.empty());
  // 7 % 2 is 1, so the macro returns -1 before the division is reached.
  EXPECT_EQ(Halve(7), -1);
  int touched = 0;
  Touch(true, touched);
  Touch(false, touched);
  EXPECT_EQ(touched, 1);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].tag, "Test");
  EXPECT_EQ(failures[0].condition, "value % 2 == 0");
  EXPECT_EQ(failures[0].message, "odd value");
  EXPECT_EQ(std::string(failures[0].file), __FILE__);
  EXPECT_GT(failures[0].line, 0);
}

TEST_F(AssertTest, LoggedFailureCarriesTagFileFromTheSourceRootAndLine) {
  LogCapture log;
  Assert::LogFailure({"Content", "chest", "no chest bone", __FILE__, 12});
  Assert::LogFailure({"Content", "hand", "no hand", "elsewhere/Hand.cpp", 3});
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].tag, "Content");
  // __FILE__ may hold a longer path depending on the build, yet the logged path starts at tests/.
  // The second path is logged as it was given.
  EXPECT_EQ(log.Entries()[0].message, "tests/engine/core/AssertTest.cpp:12: no chest bone (chest)");
  EXPECT_EQ(log.Entries()[1].message, "elsewhere/Hand.cpp:3: no hand (hand)");
}

TEST_F(AssertTest, DestroyingATransformFailsAndKeepsTheObjectWhole) {
  Engine e;
  GameObject* g = e.CreateGameObject("a");
  // The recording handler lets the call return, so the refusal itself has to leave the transform
  // attached and the next frame runnable.
  e.DestroyImmediate(g->transform());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].tag, "Engine");
  EXPECT_EQ(g->transform()->gameObject(), g);
  e.Frame(0.02f);
}

TEST(AssertDeathTest, TestProgramsStopOnAFailedAssert) {
  // The expected text is a regular expression, so the brackets and the plus sign of the condition
  // are escaped.
  EXPECT_DEATH(WARDEN_ASSERT(1 + 1 == 3, "Test", "arithmetic broke"), "arithmetic broke \\(1 \\+ 1 == 3\\)");
}
