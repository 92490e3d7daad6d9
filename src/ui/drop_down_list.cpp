#include "ui/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>

namespace gw::ui {

namespace {

// What Qt's own drop-down list tells a screen reader (its list as its one child, the entry
// shown selected in it, the entry's text), with the label as its name where Qt on Linux
// gives the entry's text.
class DropDownAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DropDownAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            // Without a name of its own, the list falls back to what Qt derives.
            return name.isEmpty() ? QAccessibleWidget::text(t) : name;
        }
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->entries()->isVisible();
        return s;
    }

    // The entries: the list that drops down, as Qt's own drop-down list has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->entries()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->entries() ? 0 : -1;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            list()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The text of the entry shown, read only.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        return list()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    DropDownList* list() const { return static_cast<DropDownList*>(widget()); }
};

QAccessibleInterface* dropDownAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(DropDownList::staticMetaObject.className())) {
        if (auto* list = qobject_cast<DropDownList*>(object)) {
            // Qt's accessibility layer takes ownership of the returned interface.
            return new DropDownAccessible(list);
        }
    }
    return nullptr;
}

} // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    // Qt asks every installed factory for every class of an object, so once is enough.
    static const bool installed = [] {
        QAccessible::installFactory(dropDownAccessible);
        return true;
    }();
    (void)installed;
    // The list's selection is the entry shown, also while it is closed, as a screen reader
    // reads it; and a change is told as Qt's own list tells it. The list that drops down is
    // made only when it is first asked for (a list each would be a quarter of a MiB at start),
    // and then selects the entry shown.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (QAbstractItemView* made = madeEntries()) {
            selectShownEntry(made);
        }
        QAccessibleValueChangeEvent changed(this, currentText());
        QAccessible::updateAccessibility(&changed);
        QAccessibleTextUpdateEvent text(this, 0, QString(), currentText());
        QAccessible::updateAccessibility(&text);
    });
}

QAbstractItemView* DropDownList::madeEntries() const {
    return findChild<QAbstractItemView*>();
}

QAbstractItemView* DropDownList::entries() const {
    QAbstractItemView* made = madeEntries();
    if (made == nullptr) {
        made = view();
        selectShownEntry(made);
    }
    return made;
}

void DropDownList::selectShownEntry(QAbstractItemView* view) const {
    if (QItemSelectionModel* s = view->selectionModel()) {
        s->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()),
                           QItemSelectionModel::ClearAndSelect);
    }
}

} // namespace gw::ui
