// CreateMutexA: a named mutex is one object for every handle opened on its
// name, there until the last of them is closed; an unnamed one is always new.
#include <string>

#include "fixture.h"

namespace {

using MutexTest = ConformanceTest;

// A name of this test's own, so that no other program's mutex answers.
std::string MutexName() {
  return std::string("PlaxiNow conformance ") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

struct Created {
  HANDLE handle;
  DWORD error;
};

// The last error is poisoned first, so an error the call leaves unset shows.
Created Create(const char* name) {
  SetLastError(0xdeadbeef);
  const HANDLE handle = CreateMutexA(nullptr, FALSE, name);
  return Created{handle, GetLastError()};
}

TEST_F(MutexTest, ASecondCreateOfTheNameGetsTheMutexThatIsThere) {
  const std::string name = MutexName();
  const Created first = Create(name.c_str());
  ASSERT_NE(nullptr, first.handle);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), first.error);

  const Created second = Create(name.c_str());
  ASSERT_NE(nullptr, second.handle);
  EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), second.error);
  EXPECT_NE(first.handle, second.handle) << "each create opens a handle of its own";

  EXPECT_TRUE(CloseHandle(first.handle));
  const Created third = Create(name.c_str());
  EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), third.error) << "one handle is still open";
  EXPECT_TRUE(CloseHandle(second.handle));
  EXPECT_TRUE(CloseHandle(third.handle));

  const Created fresh = Create(name.c_str());
  ASSERT_NE(nullptr, fresh.handle);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), fresh.error) << "the last handle took the mutex with it";
  EXPECT_TRUE(CloseHandle(fresh.handle));
}

TEST_F(MutexTest, AnUnnamedMutexIsNeverOneThatIsThere) {
  const Created first = Create(nullptr);
  const Created second = Create(nullptr);
  ASSERT_NE(nullptr, first.handle);
  ASSERT_NE(nullptr, second.handle);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), first.error);
  EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), second.error);
  EXPECT_NE(first.handle, second.handle);
  EXPECT_TRUE(CloseHandle(first.handle));
  EXPECT_TRUE(CloseHandle(second.handle));
}

TEST_F(MutexTest, AClosedHandleCannotBeClosedAgain) {
  const Created created = Create(MutexName().c_str());
  ASSERT_NE(nullptr, created.handle);
  EXPECT_TRUE(CloseHandle(created.handle));
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(CloseHandle(created.handle));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
}

}  // namespace
