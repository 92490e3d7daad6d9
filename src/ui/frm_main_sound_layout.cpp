// The SOUND tab's page: the sound list, the settings panel with its labels and tips, the
// three buttons, the automatic-update tick box and the note. Lists and boxes show green text
// on black.

#include "sounds/sound_settings.h"
#include "sounds/sound_table.h"
#include "ui/frm_main.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>

namespace gw::ui {

namespace {

/// The tick box of Frame7: its caption is a long sentence, which a plain QCheckBox would cut
/// off in the narrow frame, so this one breaks the caption into lines.
class WrappingCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }

    // Measures the wrapped caption in the column right of the indicator; the height of 10000 only
    // gives the text room to grow. The taller of caption and indicator counts, plus 2: a caption
    // 48 high beside an indicator 13 high gives 50.
    int heightForWidth(int width) const override {
        const QRect r = textRect(QRect(0, 0, width, 10000));
        const QRect used = fontMetrics().boundingRect(r, Qt::AlignLeft | Qt::TextWordWrap, text());
        return std::max(used.height(), indicatorRect().height()) + 2;
    }

    QSize sizeHint() const override {
        // Asks for a third of the plain box's width, but at least 120, and the height that follows
        // from it. A plain width of 900 gives 300; one of 300 would give 100 and is raised to 120.
        const int width = std::max(QCheckBox::sizeHint().width() / 3, 120);
        return {width, heightForWidth(width)};
    }

  protected:
    // Draws the indicator, the wrapped caption and the focus frame one by one and does not call
    // the base class, which would draw its own caption as well.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        // Fills in the current state, such as checked, enabled or pressed, so the style draws the
        // matching indicator. Without it the tick would not follow the box.
        initStyleOption(&option);
        option.text.clear();
        option.rect = indicatorRect();
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
        const QRect textArea = textRect(rect());
        painter.drawItemText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(),
                             isEnabled(), text(), QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textArea;
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

    // The whole box, caption included, takes the click, as the plain tick box does.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  private:
    // Takes the size from the current style, so the box fits the platform's look. It sits at the
    // top, one pixel down, beside the caption's first line.
    QRect indicatorRect() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
        const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
        return {0, 1, w, h};
    }

    // Moves only the left edge of the area: an indicator 13 wide and a gap of 6 start the text 19
    // to the right. Measuring and painting both use this function, so the lines break at the same
    // width in both.
    QRect textRect(const QRect& area) const {
        QStyleOptionButton option;
        initStyleOption(&option);
        const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
        return area.adjusted(indicatorRect().width() + gap, 0, 0, 0);
    }
};

/// Tells a mouse click on lstSounds from a selection made by the keyboard or from code:
/// a press that changes the selection is left to the click that follows it, so one click
/// reads the record once, and a click on the row already selected reads it again.
class SoundListClicks : public QObject {
  public:
    // The QObject parent owns this object and deletes it; main_ is only a plain pointer to the
    // window whose handler is called.
    SoundListClicks(frmMain* main, QObject* parent) : QObject(parent), main_(main) {}

    void selectionChanged() {
        // The button is down, so the record is not read yet: either clicked or the delayed check
        // in eventFilter does it. With no button down, the change came from the keyboard or from
        // code and is read at once.
        if (pressed_) {
            pending_ = true;
            return;
        }
        main_->lstSounds_Click();
    }

    void clicked() {
        // Cleared before the record is read, so that the check queued by the mouse release finds
        // nothing left to do and the record is not read twice.
        pending_ = false;
        main_->lstSounds_Click();
    }

  protected:
    // A filter sees the event before the watched widget does. So pressed_ is already true when the
    // list handles the press and reports a changed selection.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends a double-click event in place of the second press, so both types must count as
        // the button going down.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            pressed_ = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            pressed_ = false;
            // A press that changed the selection but ended off the rows brings no click.
            QTimer::singleShot(0, this, [this] {
                // The zero timer runs this after the release has been handled, and thus after a
                // click that the release produced. If pending_ is still true, no click came, and
                // the new selection is read here.
                if (pending_) {
                    pending_ = false;
                    main_->lstSounds_Click();
                }
            });
        }
        // The base class returns false, so the event goes on to the list. Returning true would
        // stop selecting and clicking.
        return QObject::eventFilter(watched, event);
    }

  private:
    frmMain* main_;
    // True from a press on the watched widget until the release.
    bool pressed_ = false;
    // True while a selection changed by a press still waits for its record to be read.
    bool pending_ = false;
};

// Sets several colour roles because widgets draw with different ones: lists and line edits use
// Base and Text, while combo boxes can use Button and ButtonText. Starting from the widget's own
// palette leaves the other roles as they were.
void makeGreenOnBlack(QWidget* w) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        p.setColor(role, Qt::black);
    }
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        p.setColor(role, QColor(0, 255, 0));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The label starts at 120 and is 2880 wide, so it ends at 3000, just short of the controls that
// buildSoundTab places at 3060. An empty tip sets no tooltip.
QLabel* settingsLabel(QWidget* frame, const QString& objectName, const QString& caption,
                      const QString& tip, QWidget* control, int top) {
    auto* label = new QLabel(caption, frame);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setGeometry(tw(120), tw(top), tw(2880), tw(330));
    if (!tip.isEmpty()) {
        label->setToolTip(tip);
    }
    label->setBuddy(control);
    label->setAccessibleName(caption);
    control->setAccessibleName(caption);
    return label;
}

// The three buttons share one column and size; only the top differs. A height of 450 and tops 540
// apart leave a gap of 90 between them.
QPushButton* soundButton(QWidget* page, const QString& name, const QString& caption,
                         const QString& tip, int top) {
    auto* b = new QPushButton(caption, page);
    b->setObjectName(name);
    b->setGeometry(tw(6600), tw(top), tw(2280), tw(450));
    if (!tip.isEmpty()) {
        b->setToolTip(tip);
    }
    b->setAccessibleName(caption);
    return b;
}

} // namespace

} // namespace gw::ui

using gw::ui::tw;

// Creates the page's controls and stores them in the window's members. Tab order and signals come
// last because they need the finished pointers; the entries of the sound list and the drop-down
// lists are added separately by fillSoundLists.
void frmMain::buildSoundTab(QWidget* page) {
    lblBankSounds = new QLabel("Bank 0 Sounds", page);
    lblBankSounds->setObjectName("lblBankSounds");
    lblBankSounds->setGeometry(tw(120), tw(90), tw(1800), tw(255));

    lstSounds = new QListWidget(page);
    lstSounds->setObjectName("lstSounds");
    lstSounds->setGeometry(tw(120), tw(360), tw(1800), tw(4560));
    // selectedSoundRow answers with a single row, and the handlers act on that one sound, so more
    // than one selected row must not be possible.
    lstSounds->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSounds->setAccessibleName("Bank 0 Sounds");
    lblBankSounds->setBuddy(lstSounds);
    gw::ui::makeGreenOnBlack(lstSounds);

    lblSettings = new QLabel("Settings", page);
    lblSettings->setObjectName("lblSettings");
    lblSettings->setGeometry(tw(2040), tw(90), tw(1800), tw(255));

    Frame6 = new QGroupBox(page);
    Frame6->setObjectName("Frame6");
    Frame6->setAccessibleName("Settings");
    Frame6->setGeometry(tw(2040), tw(360), tw(4440), tw(3975));

    // Ten rows, one label and one control each; the label names its control to a screen
    // reader and carries the tip.
    int top = 180;
    // Each call places one control with its label and moves top down by 375, so the order of the
    // calls is the order on screen. The first row is at 180, the second at 555 and the tenth at
    // 3555; its label ends at 3885, inside the frame's height of 3975. A further row would not
    // fit.
    auto row = [&](QWidget* control, const char* labelName, const QString& caption,
                   const QString& tip) {
        control->setParent(Frame6);
        control->setGeometry(tw(3060), tw(top), tw(1260), tw(315));
        gw::ui::makeGreenOnBlack(control);
        gw::ui::settingsLabel(Frame6, labelName, caption, tip, control, top);
        top += 375;
    };
    // Takes the member pointer by reference, so the new box is stored in the window, and returns
    // it so that the call can stand inside row().
    auto box = [&](QLineEdit*& edit, const char* name, bool readOnly) {
        edit = new QLineEdit(Frame6);
        edit->setObjectName(name);
        edit->setReadOnly(readOnly);
        return edit;
    };
    // Works like box. The list is not editable, so its current index describes the choice
    // completely; readSoundPanel passes on only that index.
    auto list = [&](QComboBox*& combo, const char* name) {
        combo = new QComboBox(Frame6);
        combo->setObjectName(name);
        combo->setEditable(false);
        return combo;
    };
    row(box(txtSndSize, "txtSndSize", false), "lblSndSizeCaption", "Sound Size",
        "This is the size that F1RS thinks the sound is");
    row(box(txtSndStart, "txtSndStart", false), "lblSndStartCaption", "Loop Starts",
        "F1RS will begin playing a looped sound from here ");
    row(box(txtSndEnd, "txtSndEnd", false), "lblSndEndCaption", "Loop Ends",
        "Will  stop here and go back to the start");
    // Read-only: the value is shown by showSoundPanel and goes back to the core with the panel,
    // but cannot be typed here.
    row(box(txtSndLooped, "txtSndLooped", true), "lblSndLoopedCaption", "Looped Sound",
        "1 = Yes , 0 = No");
    row(box(txtSndVol, "txtSndVol", false), "lblSndVolCaption", "Volume", "Serious?");
    row(list(cboSndUsed, "cboSndUsed"), "lblSndUsedCaption", "Sound Stored",
        "Externally means F1RS gets the sound from the wav file stored in the "
        "f1datab\\resson\\ directory. Internally means it gets it from the Bnm_0.bnm file");
    row(list(cboSndRate, "cboSndRate"), "lblSndRateCaption", "Sample Rate", QString());
    row(list(cboSndChan, "cboSndChan"), "lblSndChanCaption", "Channels", QString());
    row(list(cboSndReso, "cboSndReso"), "lblSndResoCaption", "Resolution", "16bit or 8bit Sound");
    // Not part of the SoundPanel: ReadSoundRecord fills it with the size measured from the wave
    // file, for comparison with the stored size in the first row.
    row(box(txtSndSizeA, "txtSndSizeA", true), "lblSndSizeACaption",
        "Actual File Size (excluding header)",
        "This is what the actual size of the wave file not what F1RS thinks. Sound size "
        "above should be made to match this");

    cmdSndInsert = gw::ui::soundButton(page, "cmdSndInsert", "INSERT SETTINGS", QString(), 360);
    cmdReplace = gw::ui::soundButton(page, "cmdReplace", "REPLACE",
                                     "Replace Selected sound with new sound", 900);
    cmdSndPlay = gw::ui::soundButton(page, "cmdSndPlay", "PLAY",
                                     "Plays External regardless of setting", 1440);

    Frame7 = new QGroupBox(page);
    Frame7->setObjectName("Frame7");
    Frame7->setAccessibleName("Automatic update");
    Frame7->setGeometry(tw(6600), tw(2040), tw(2280), tw(2295));
    chkAutoInsert = new gw::ui::WrappingCheckBox(
        "When Replacing sounds  automatically update parameters and insert settings into the "
        "Bnm_0.bnm file (Recommeded)",
        Frame7);
    chkAutoInsert->setObjectName("chkAutoInsert");
    chkAutoInsert->setAccessibleName(chkAutoInsert->text());
    chkAutoInsert->setGeometry(tw(120), tw(180), tw(2040), tw(2040));
    // Ticked from the start. replaceSound reads the box at the moment a sound is replaced and
    // hands its state to the core.
    chkAutoInsert->setChecked(true);

    Frame8 = new QGroupBox(page);
    Frame8->setObjectName("Frame8");
    Frame8->setAccessibleName("Note");
    // Frame6 and Frame7 both end at 4335 (360 + 3975 and 2040 + 2295), so this frame at 4380 lies
    // just below them and spans both columns.
    Frame8->setGeometry(tw(2040), tw(4380), tw(6840), tw(600));
    lblSoundNote = new QLabel(" If you want to use this editor for sounds made by others then "
                              "you will need to know the Settings for the above that they "
                              "recommend for their sound",
                              Frame8);
    lblSoundNote->setObjectName("lblSoundNote");
    lblSoundNote->setWordWrap(true);
    lblSoundNote->setAccessibleName(lblSoundNote->text());
    lblSoundNote->setGeometry(tw(120), tw(90), tw(6600), tw(480));

    // The order in which the Tab key visits the controls: the sound list, the panel from top to
    // bottom, the three buttons and then the tick box. A new control needs its place here.
    QWidget* order[] = {lstSounds,   txtSndSize,   txtSndStart, txtSndEnd,  txtSndLooped,
                        txtSndVol,   cboSndUsed,   cboSndRate,  cboSndChan, cboSndReso,
                        txtSndSizeA, cmdSndInsert, cmdReplace,  cmdSndPlay, chkAutoInsert};
    // setTabOrder links two widgets at a time, so the loop starts at 1 and joins each entry to the
    // one before it. The pairs must be made from front to back, or a later call would break an
    // earlier link.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }

    // As a child of lstSounds it lives as long as the list that it watches.
    auto* clicks = new gw::ui::SoundListClicks(this, lstSounds);
    // An item view receives its mouse events on its viewport; a filter on the list itself would
    // miss the presses.
    lstSounds->viewport()->installEventFilter(clicks);
    connect(lstSounds, &QListWidget::itemSelectionChanged, clicks,
            [clicks] { clicks->selectionChanged(); });
    connect(lstSounds, &QListWidget::itemClicked, clicks, [clicks] { clicks->clicked(); });
    connect(cmdSndInsert, &QPushButton::clicked, this, &frmMain::cmdSndInsert_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &frmMain::cmdReplace_Click);
    connect(cmdSndPlay, &QPushButton::clicked, this, &frmMain::cmdSndPlay_Click);
}

void frmMain::fillSoundLists() {
    // The order of the names matters: the handlers use the selected row as the sound's number when
    // they call loadSoundRow and soundName. Sorting the list would pair names with the wrong
    // records.
    lstSounds->addItems(gw::ui::qsList(gw::SoundTable::names));
    auto fill = [](QComboBox* combo, const auto& entries) {
        combo->addItems(gw::ui::qsList(entries));
        // A drop-down list selects its first entry by itself; the panel starts empty.
        combo->setCurrentIndex(-1);
    };
    fill(cboSndUsed, gw::kStoredEntries);
    fill(cboSndRate, gw::kRateEntries);
    fill(cboSndChan, gw::kChannelEntries);
    fill(cboSndReso, gw::kResolutionEntries);
}
