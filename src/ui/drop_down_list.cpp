/*
 * Replaces the accessible interface Qt would give a drop-down list. The first list constructed
 * installs a factory, which answers for this class alone and returns null for others, so Qt goes
 * on to its other factories.
 */
#include "ui/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace gw::ui {

namespace {

class DropDownAccessible : public QAccessibleWidget {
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
        // Read from the popup's view at each query, so there is no stored state to keep in step.
        s.expanded = list()->view()->isVisible();
        return s;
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

  private:
    // The cast holds because the constructor accepts nothing but a QComboBox.
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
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
}

} // namespace gw::ui
