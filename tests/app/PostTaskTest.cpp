// Work handed to the user-interface thread through the window system, as the
// media player's completion notifications are.
#include "platform/backend/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <thread>

TEST(PostTask, TasksFromAnotherThreadRunOnTheUserInterfaceThreadInOrder) {
  THeadlessDriver driver;
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  // All 1000 tasks are posted and the thread is joined before any processing, so the whole batch
  // is queued when Process runs.
  std::thread poster([&] {
    for (int i = 0; i < 1000; ++i)
      driver.System().PostTask([&, i] {
        ran.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
  });
  poster.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs before messages are taken";
  driver.Process();
  std::vector<int> expected(1000);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(ran, expected);
  // Every task ran on the test's own thread, not on the thread that posted it.
  EXPECT_EQ(std::count(threads.begin(), threads.end(), std::this_thread::get_id()), 1000);
}

TEST(PostTask, ATaskThatThrowsLeavesTheLaterOnesQueued) {
  THeadlessDriver driver;
  std::vector<std::string> ran;
  driver.System().PostTask([&] { ran.push_back("first"); });
  driver.System().PostTask([] { throw std::runtime_error("task failed"); });
  driver.System().PostTask([&] { ran.push_back("third"); });
  // The throwing task's exception escapes Process, while the task after it stays queued and runs
  // on the next call.
  EXPECT_THROW(driver.Process(), std::runtime_error);
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  driver.Process();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

TEST(PostTask, ATaskPostedByATaskRunsAtTheNextRound) {
  THeadlessDriver driver;
  int rounds = 0;
  std::function<void()> again = [&] {
    ++rounds;
    // The task reposts itself on every run. Each Process runs it only once, so the repost waits
    // for the next call instead of looping forever.
    driver.System().PostTask(again);
  };
  driver.System().PostTask(again);
  driver.Process();
  EXPECT_EQ(rounds, 1) << "a task that keeps posting cannot hold the loop";
  driver.Process();
  EXPECT_EQ(rounds, 2);
}
