// The stand-in tools' window on Windows: it exists, hidden, from the moment the tool starts
// its work until the tool is done, so FindWindowA sees it exactly while the tool works.

#include "platform/process.h"
#include "tool_window.h"
#include "win_test_helpers.h"

#include <gtest/gtest.h>
#include <optional>

namespace gw {
namespace {

TEST(WindowsToolWindow, ExistsHiddenWhileItLivesAndIsGoneAfter) {
    const std::string first = test::uniqueTitle("gw-tool-window-a");
    const std::string second = test::uniqueTitle("gw-tool-window-b");
    std::optional<ToolWindow> a(std::in_place, first.c_str());
    EXPECT_TRUE(topLevelWindowExists(first)); // already there when the constructor returns
    HWND hwnd = FindWindowA(nullptr, first.c_str());
    ASSERT_NE(hwnd, nullptr);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    {
        ToolWindow b(second.c_str()); // a second window of the same class
        EXPECT_TRUE(topLevelWindowExists(second));
        EXPECT_TRUE(topLevelWindowExists(first));
    }
    EXPECT_FALSE(topLevelWindowExists(second));
    EXPECT_TRUE(topLevelWindowExists(first));
    a.reset();
    EXPECT_FALSE(topLevelWindowExists(first)); // gone when the destructor returns
}

} // namespace
} // namespace gw
