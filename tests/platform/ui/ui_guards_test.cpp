/*
 * Tests two scope guards. TWaitCursor shows the wait override cursor while it lives, and
 * TUpdateLock turns off repainting of a widget. Both are checked when nested, on normal exit and
 * when an exception unwinds the scope. TUpdateLock is also checked with a widget deleted under it
 * and with null.
 */
#include "ui_guards.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

bool WaitCursorShown() {
    // The pointer is checked first because the override cursor is null when none is set.
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

TEST(WaitCursorTest, ShownForTheScopeAndRestoredOnException) {
    // Requires a clean start; otherwise the later null checks would prove nothing.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        TWaitCursor outer;
        EXPECT_TRUE(WaitCursorShown());
        {
            TWaitCursor inner;
            EXPECT_TRUE(WaitCursorShown());
        }
        EXPECT_TRUE(WaitCursorShown());   // nested guards keep the outer one's cursor
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_THROW(
        {
            TWaitCursor guard;
            throw std::runtime_error("page load failed");
        },
        std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(UpdateLockTest, LocksRepaintAndReleasesOnEveryPath) {
    QWidget window;
    {
        TUpdateLock lock(&window);
        EXPECT_FALSE(window.updatesEnabled());
        {
            TUpdateLock nested(&window);
            EXPECT_FALSE(window.updatesEnabled());
        }
        EXPECT_FALSE(window.updatesEnabled());   // the outer lock still holds
    }
    EXPECT_TRUE(window.updatesEnabled());
    try {
        TUpdateLock lock(&window);
        throw std::runtime_error("save failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(window.updatesEnabled());
}

TEST(UpdateLockTest, WindowGoneOrMissingIsHarmless) {
    auto* window = new QWidget;
    {
        TUpdateLock lock(window);
        // The lock outlives its widget, so its destructor must cope with the widget already being
        // destroyed.
        delete window;
    }
    TUpdateLock none(nullptr);
    SUCCEED();
}

} // namespace
