/*
 * Fills in, translates and keeps up to date the texts that widgets show. The marking functions
 * store what a widget shows in dynamic properties on the widget itself, so nothing has to be
 * unregistered when it is destroyed. followCaptions puts one filter on the application; on a
 * LanguageChange it reads those properties, translates again and swaps the old text for the new. A
 * text has to be marked in the language it is shown in, since the swap depends on the stored text
 * matching the shown one.
 */
#include "ui/control_caption.h"

#include "gridwerk_version.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

namespace gw::ui {

namespace {

// The texts a widget follows: a list of {context, source, shown}.
const char* const kFollowed = "gwFollowedTexts";
// A caption of a translated prefix and a subject: {context, prefix, subject}.
const char* const kPrefixed = "gwPrefixedCaption";

// Placeholders are filled after the lookup, so a translation has to keep {version} and {release
// month} spelled as in the source.
QString translatedText(const QByteArray& context, const QByteArray& source) {
    QString text = QCoreApplication::translate(context.constData(), source.constData());
    text.replace("{version}", gw::kVersion);
    text.replace("{release month}", gw::kReleaseMonth);
    return text;
}

// What a screen reader hears of a caption that the window names without its accelerator and
// its dots.
QString spoken(QString caption) {
    // For example, "E&XPORT ALL..." becomes "EXPORT ALL".
    return caption.remove('&').remove("...");
}

// Sets `to` wherever `w` still shows `from`.
void replaceCaption(QWidget* w, const QString& from, const QString& to) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && b->text() == from) {
        b->setText(to);
    } else if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->text() == from) {
        l->setText(to);
    } else if (auto* g = qobject_cast<QGroupBox*>(w); g != nullptr && g->title() == from) {
        g->setTitle(to);
    }
    if (w->isWindow() && w->windowTitle() == from) {
        w->setWindowTitle(to);
    }
    // A tab's page: its caption is the tab's.
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()); stack != nullptr) {
        // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
        // grandparent.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs != nullptr) {
            const int i = tabs->indexOf(w);
            if (i >= 0 && tabs->tabText(i) == from) {
                tabs->setTabText(i, to);
            }
        }
    }
    for (const auto& [get, set] :
         {std::pair{&QWidget::accessibleName, &QWidget::setAccessibleName},
          std::pair{&QWidget::accessibleDescription, &QWidget::setAccessibleDescription},
          std::pair{&QWidget::toolTip, &QWidget::setToolTip}}) {
        const QString now = (w->*get)();
        // Without this, an empty `from` or an empty spoken form would fill in names and tooltips
        // nobody set.
        if (now.isEmpty()) {
            continue;
        }
        if (now == from) {
            (w->*set)(to);
        } else if (now == spoken(from)) {
            (w->*set)(spoken(to));
        }
    }
}

class CaptionFollower : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched->isWidgetType()) {
            QVariantList followed = watched->property(kFollowed).toList();
            auto* w = static_cast<QWidget*>(watched);
            for (QVariant& entry : followed) {
                QStringList text = entry.toStringList(); // context, source, shown
                const QString to = translatedText(text[0].toUtf8(), text[1].toUtf8());
                // The record moves on to the new text even when the widget showed something else.
                // A window that later puts the caption back in the current language matches it
                // again.
                if (text[2] != to) {
                    replaceCaption(w, text[2], to);
                    text[2] = to;
                    entry = text;
                }
            }
            // toList() gave a copy, so the changed list has to be stored again.
            if (!followed.isEmpty()) {
                w->setProperty(kFollowed, followed);
            }
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (const QStringList p = b->property(kPrefixed).toStringList(); p.size() == 3) {
                    b->setText(QCoreApplication::translate(p[0].toUtf8().constData(),
                                                           p[1].toUtf8().constData()) +
                               p[2]);
                }
            }
        }
        // The widget still has to receive the event for its own handling.
        return false;
    }
};

} // namespace

QString captionOf(const names::Control& control) {
    return translatedText(names::kCaptionContext,
                          QByteArray(control.caption.data(), qsizetype(control.caption.size())));
}

void markCaption(QWidget* w, const names::Control& control) {
    if (!control.caption.empty()) {
        followText(w, names::kCaptionContext,
                   QByteArray(control.caption.data(), qsizetype(control.caption.size())));
    }
}

// Appends, so one widget can follow several texts, a caption and a tooltip say. It shows nothing
// itself.
QString followText(QWidget* w, const char* context, const QByteArray& source) {
    const QString shown = translatedText(context, source);
    QVariantList followed = w->property(kFollowed).toList();
    followed.append(QStringList{QString::fromUtf8(context), QString::fromUtf8(source), shown});
    w->setProperty(kFollowed, followed);
    return shown;
}

void setPrefixedCaption(QAbstractButton* b, const char* context, const char* prefix,
                        const QString& subject) {
    b->setText(QCoreApplication::translate(context, prefix) + subject);
    // Overwrites the former pair: unlike followed texts, the last prefix and subject win, and the
    // filter re-sets them without comparing.
    b->setProperty(kPrefixed,
                   QStringList{QString::fromUtf8(context), QString::fromUtf8(prefix), subject});
}

void followCaptions() {
    static CaptionFollower* follower = nullptr;
    // Without an application nothing is installed and the pointer stays null, so a later call can
    // still do it.
    if (follower == nullptr && QCoreApplication::instance() != nullptr) {
        follower = new CaptionFollower(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(follower);
    }
}

} // namespace gw::ui
