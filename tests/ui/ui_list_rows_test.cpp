// Every row of the tabs' lists can be brought fully into view, by the list's scroll bar and by
// the keyboard: none is cut off at the bottom of its box, nor by the box's frame or page.

#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QRegion>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace gw::uitest {
namespace {

struct ListCase {
    const char* name;
    int tab;
    gw::ui::ControlName list;
};

class ListRows : public StartedUiTest, public ::testing::WithParamInterface<ListCase> {
  protected:
    // True when the row is drawn whole: inside the list's viewport and not clipped by the
    // list's frame, its parents or the page.
    static ::testing::AssertionResult wholeInView(QListWidget& list, int row) {
        QCoreApplication::processEvents();
        const QRect r = list.visualItemRect(list.item(row));
        if (!list.viewport()->rect().contains(r)) {
            return ::testing::AssertionFailure()
                   << "row " << row << " at " << r.top() << ".." << r.bottom()
                   << " in a viewport of height " << list.viewport()->height();
        }
        const QRegion shown = list.viewport()->visibleRegion().intersected(r);
        if (shown != QRegion(r)) {
            return ::testing::AssertionFailure()
                   << "row " << row << " at " << r.top() << ".." << r.bottom() << " is clipped to "
                   << shown.boundingRect().top() << ".." << shown.boundingRect().bottom();
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_P(ListRows, EveryRowCanBeScrolledFullyIntoView) {
    WindowDriver w = mainWindow();
    w.tabs(mw::kTabs).setCurrentIndex(GetParam().tab);
    QListWidget& list = w.list(GetParam().list);
    ASSERT_GT(list.count(), 0);
    for (int row = 0; row < list.count(); ++row) {
        list.scrollToItem(list.item(row));
        EXPECT_TRUE(wholeInView(list, row));
    }
    // The bar at its end shows the last row whole.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    EXPECT_TRUE(wholeInView(list, list.count() - 1)) << "with the scroll bar at its end";
    // So does End from the keyboard, which selects it.
    list.verticalScrollBar()->setValue(0);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.currentRow(), list.count() - 1);
    EXPECT_TRUE(wholeInView(list, list.count() - 1)) << "after End";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListRows,
                         ::testing::Values(ListCase{"Teams", 0, mw::kTeamList},
                                           ListCase{"Circuits", 1, mw::kCircuitList},
                                           ListCase{"Sounds", 2, mw::kSoundList}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gw::uitest
