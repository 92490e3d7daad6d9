/*
 * Builds a tab page of two painted pictures with captions, buttons and a language list laid over
 * them. The constructor makes the pictures first and raises the other controls above them. What
 * the user does leaves the page as signals, while showLanguage and showInstallation bring values
 * in. The prefix and launcher last shown are kept, so that a language change can build their text
 * anew.
 */
#include "ui/info_page.h"

#include "ui/artwork.h"
#include "ui/control_factory.h"
#include "ui/language.h"
#include "ui/picture_box.h"
#include "ui/widget_colours.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, all in the tab's coordinates: the captions and the
// button lie over the pictures, not in them.
constexpr struct {
    // This picture ends at 60 + 3720 = 3780 and the banner starts at 3840. The thanks text, from
    // 3960 to 5220, therefore lies on the banner and the other controls on this picture: move a
    // picture and what lies on it must move too.
    TwipsRect picture{60, 60, 8880, 3720};
    TwipsRect banner{60, 3840, 8880, 1500};
    TwipsRect version{300, 240, 8400, 420};
    TwipsRect thanks{300, 3960, 8400, 1260};
    TwipsRect backups{7080, 3240, 1680, 420};
    TwipsRect mods{5280, 3240, 1680, 420};
    TwipsRect installation{300, 720, 8400, 600};
    TwipsRect languageLabel{300, 3300, 1140, 300};
    TwipsRect languageList{1500, 3240, 1800, 420};
} kLayout;

} // namespace

InfoPage::InfoPage(QWidget* parent) : QWidget(parent) {
    named(this, mw::kInfoTab);
    auto* picture = named(new PictureBox(this, PictureBox::Mode::Stretch), mw::kInfoPicture);
    picture->setAccessibleName(
        followText(picture, "InfoPage", QT_TRANSLATE_NOOP("InfoPage", "Gridwerk picture")));
    // Placed before setDrawing, since the size handed to infoPictureDrawnAhead is read from the
    // widget at that moment.
    place(picture, kLayout.picture);
    // Drawn whenever painted, so that the window holds neither picture between paints; the
    // INFO picture drawn ahead serves the first paint.
    picture->setDrawing(paintInfoPicture, infoPictureDrawnAhead(picture->size()));
    auto* banner = named(new PictureBox(this, PictureBox::Mode::Stretch), mw::kBanner);
    banner->setAccessibleName(
        followText(banner, "InfoPage", QT_TRANSLATE_NOOP("InfoPage", "Banner")));
    place(banner, kLayout.banner);
    banner->setDrawing(paintBanner);

    QLabel* version = makeLabel(this, mw::kVersionLabel, kLayout.version);
    version->setFont(headingFont());
    QLabel* thanks = makeLabel(this, mw::kThanksLabel, kLayout.thanks);
    thanks->setWordWrap(true);
    for (QLabel* l : {version, thanks}) {
        setTextColour(l, Qt::white); // on the pictures, without a background
        l->raise();
    }
    installation_ = makeLabel(this, mw::kInstallationLabel, kLayout.installation);
    installation_->setWordWrap(true);
    installation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(installation_, Qt::white);
    installation_->raise();
    QPushButton* backups = makeButton(this, mw::kBackupsButton, kLayout.backups);
    backups->setToolTip(followText(
        backups, "InfoPage",
        QT_TRANSLATE_NOOP("InfoPage",
                          "The game's files as they were before the editor first changed them")));
    backups->raise();
    connect(backups, &QPushButton::clicked, this, &InfoPage::backupsRequested);
    QPushButton* mods = makeButton(this, mw::kModsButton, kLayout.mods);
    mods->setToolTip(tr("Mod packages: install one, remove one, or make one of your changes"));
    mods->raise();
    connect(mods, &QPushButton::clicked, this, &InfoPage::modsRequested);
    // MODS lies left of BACKUPS (5280 against 7080) but is created after it, so the order has to
    // be set by hand.
    setTabOrder(mods, backups);

    QLabel* languageLabel = makeLabel(this, mw::kLanguageLabel, kLayout.languageLabel);
    setTextColour(languageLabel, Qt::white);
    languageLabel->raise();
    language_ = makeDropDown(this, mw::kLanguageList, mw::kLanguageLabel, kLayout.languageList);
    languageLabel->setBuddy(language_);
    // The code goes in as the row's data: showLanguage finds the row by it and languageChosen
    // sends it.
    for (const Language& l : languages()) {
        // Each language in its own words, the same in every language.
        language_->addItem(QString::fromUtf8(l.nativeName), QString::fromLatin1(l.code));
    }
    showLanguage(currentLanguage());
    language_->raise();
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so showLanguage
    // does not announce itself.
    connect(language_, &QComboBox::activated, this,
            [this](int row) { emit languageChosen(language_->itemData(row).toString()); });
}

// A code that is not in the list leaves the selection as it was.
void InfoPage::showLanguage(const QString& code) {
    const int row = language_->findData(code);
    if (row >= 0) {
        language_->setCurrentIndex(row);
    }
}

void InfoPage::showInstallation(const QString& prefix, const QString& launcher) {
    prefix_ = prefix;
    launcher_ = launcher;
    // Both values go into one arg call, so a "%2" inside the prefix stays as it is and is not
    // replaced by the launcher.
    installation_->setText(tr("Wine prefix: %1\nTools run with: %2").arg(prefix, launcher));
}

void InfoPage::changeEvent(QEvent* event) {
    // The prefix is null until showInstallation has run; before that there is no text to translate
    // again.
    if (event->type() == QEvent::LanguageChange && !prefix_.isNull()) {
        showInstallation(prefix_, launcher_);
    }
    QWidget::changeEvent(event);
}

} // namespace gw::ui
