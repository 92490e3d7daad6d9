// Every row of the tabs' lists can be brought fully into view, by the list's scroll bar and by
// the keyboard: none is cut off at the bottom of its box, nor by the box's frame or page.

#include "install/team_table.h"
#include "tests/ui/ui_fixture.h"
#include "ui/fitted_rows.h"

#include <QApplication>
#include <QFontMetrics>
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

// The team list shows every team in its place at once, with no scroll bar, whatever the
// style's row height (the Windows style's rows are taller than the designed ones); each row
// still holds its name's full height.
class TeamList : public StartedUiTest {};

TEST_F(TeamList, ShowsEveryTeamWithoutScrolling) {
    WindowDriver w = mainWindow();
    w.tabs(mw::kTabs).setCurrentIndex(0);
    QListWidget& teams = w.list(mw::kTeamList);
    QCoreApplication::processEvents();
    ASSERT_EQ(teams.count(), gw::TeamTable::kRows);
    EXPECT_EQ(teams.verticalScrollBar()->maximum(), 0);
    const int textHeight = QFontMetrics(teams.font()).height();
    for (int row = 0; row < teams.count(); ++row) {
        const QRect r = teams.visualItemRect(teams.item(row));
        EXPECT_TRUE(teams.viewport()->rect().contains(r))
            << "row " << row << " at " << r.top() << ".." << r.bottom() << " in a viewport of "
            << teams.viewport()->height();
        EXPECT_GE(r.height(), textHeight) << "row " << row;
    }
}

// A list whose natural rows are too tall for its place gets rows that share the place, and
// keeps its place; rows that fit keep their own height.
TEST(FittedRows, RowsShareThePlaceOnlyWhenTheyWouldNotFit) {
    for (const int rows : {12, 3}) {
        QListWidget list;
        for (int i = 0; i < rows; ++i) {
            list.addItem(QString("Team %1").arg(i));
        }
        const int natural = list.sizeHintForRow(0);
        const QRect place(10, 20, 150, 12 * natural - 12);
        list.setGeometry(place);
        gw::ui::fitRowsToPlace(&list);
        list.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(list.geometry(), place);
        if (rows == 12) {
            EXPECT_EQ(list.verticalScrollBar()->maximum(), 0);
            EXPECT_LT(list.visualItemRect(list.item(0)).height(), natural);
            EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(11))));
        } else {
            EXPECT_EQ(list.visualItemRect(list.item(0)).height(), natural) << rows << " rows";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListRows,
                         ::testing::Values(ListCase{"Teams", 0, mw::kTeamList},
                                           ListCase{"Circuits", 1, mw::kCircuitList},
                                           ListCase{"Sounds", 2, mw::kSoundList}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gw::uitest
