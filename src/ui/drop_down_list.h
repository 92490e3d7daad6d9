#pragma once
// A drop-down list that tells a screen reader what it is as well as what it shows: its
// accessible name is its label's text (the accessibleName it is given), its value and its text
// the entry shown, its one child the list of entries with the shown one selected, as Qt's own
// drop-down list has them. Qt's own reports its value as its name on Linux, so a user would
// hear "40" where the window shows "40  Distance other Cars Engines can be heard".

#include <QComboBox>

class QAbstractItemView;

namespace gw::ui {

class DropDownList : public QComboBox {
    Q_OBJECT
  public:
    explicit DropDownList(QWidget* parent = nullptr);

    /// The list that drops down, made when first asked for (by the popup or a screen
    /// reader), with the entry shown selected in it.
    QAbstractItemView* entries() const;

  private:
    // The list already made, if any, without making it (view() would).
    QAbstractItemView* madeEntries() const;
    void selectShownEntry(QAbstractItemView* view) const;
};

} // namespace gw::ui
