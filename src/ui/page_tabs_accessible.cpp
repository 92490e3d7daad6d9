/*
 * Gives Qt's accessibility layer its own picture of a marked tab bar. tellPageTabs() marks the bar
 * by a property and installs a factory; when Qt asks for the bar's interface, the factory answers
 * with a PageTabs, which makes a PageTab for a tab when it is first asked for. The PageTab reads
 * everything live from the bar, so nothing has to be kept in step. A press goes back to the bar as
 * a change of page, and that change is announced as a selection.
 */
#include "ui/page_tabs_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <QWindow>
#include <map>

namespace gw::ui {

namespace {

constexpr const char* kToldProperty = "gwPageTabs";

// Stands for a position in the bar, not for a certain page: if tabs are moved, it tells what is at
// its index now. It has no QObject of its own, so its owner must register it with Qt and delete it
// by id.
class PageTab : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PageTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // False once the bar is destroyed, as the QPointer is then null, or once fewer tabs are left
    // than the index needs. A client may still hold the interface then, so the methods that read a
    // tab test this first.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    // The bar's window: the bridge places a tab on the screen through it, as it places the
    // widgets, at whatever scale the window is shown.
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name: {
            // A name set for accessibility goes before the caption. The mnemonic sign and the
            // spacing are taken out, so "  &INFO  " is told as "INFO".
            const QString told = bar_->accessibleTabName(index_);
            QString name = told.isEmpty() ? bar_->tabText(index_) : told;
            return name.remove('&').trimmed();
        }
        case QAccessible::Description:
            return bar_->tabToolTip(index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = bar_->currentIndex() == index_;
        // The keyboard focus belongs to the bar as a whole, so the current tab counts as focused
        // while the bar has it.
        s.focused = s.selected && bar_->hasFocus();
        s.disabled = !bar_->isTabEnabled(index_);
        s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return s;
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // tabRect() is in the bar's coordinates, while accessibility expects screen coordinates.
        const QRect r = bar_->tabRect(index_);
        return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }
    // Qt finds the press action through this cast; without it the tab would be told but could not
    // be pressed.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid()) {
            // Goes through the bar, so currentChanged fires as for a click and the handler in
            // tellPageTabs() announces the new page.
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

class PageTabs : public QAccessibleWidget {
  public:
    explicit PageTabs(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // Registered interfaces live in Qt's cache until deleted there, so the ids handed out by
    // child() are given back here.
    ~PageTabs() override {
        for (const auto& [index, id] : tabs_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    int childCount() const override { return bar()->count(); }
    // Makes the tab's interface at the first request and returns the same one afterwards, so that
    // a client can compare pointers. The map is mutable because Qt calls this as a const query.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar()->count()) {
            return nullptr;
        }
        auto it = tabs_.find(index);
        if (it == tabs_.end()) {
            auto* tab = new PageTab(bar(), index);
            it = tabs_.emplace(index, QAccessible::registerAccessibleInterface(tab)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }
    // Searches the tabs already made; an interface that did not come from child() gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : tabs_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    // The bar is named after its open tab. With no tab open, or for other texts, the plain
    // widget's answer is used.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && bar()->currentIndex() >= 0
                   ? child(bar()->currentIndex())->text(t)
                   : QAccessibleWidget::text(t);
    }

  private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
    mutable std::map<int, QAccessible::Id> tabs_;
};

// Qt tries the factories with the class names from the object's own up through its bases, so a
// class derived from QTabBar arrives here as "QTabBar" too and the cast holds. Null lets Qt go on
// to its other factories, which leaves unmarked bars as they were.
QAccessibleInterface* pageTabsAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QTabBar") && object->property(kToldProperty).toBool()) {
        return new PageTabs(static_cast<QTabBar*>(object));
    }
    return nullptr;
}

} // namespace

void tellPageTabs(QTabBar* bar) {
    static const bool installed = [] {
        QAccessible::installFactory(pageTabsAccessible);
        return true;
    }();
    (void)installed;
    // Must be set before the first query, since Qt keeps the interface it made for an object and
    // would not ask the factory again.
    bar->setProperty(kToldProperty, true);
    // The change of page is told as the selection of its tab.
    QObject::connect(bar, &QTabBar::currentChanged, bar, [bar](int index) {
        // The index is -1 when the last tab goes. Otherwise it is the same number that
        // PageTabs::child() takes.
        if (index >= 0 && QAccessible::isActive()) {
            QAccessibleEvent selected(bar, QAccessible::Selection);
            selected.setChild(index);
            QAccessible::updateAccessibility(&selected);
        }
    });
}

} // namespace gw::ui
