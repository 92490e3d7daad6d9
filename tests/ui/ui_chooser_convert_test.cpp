// NEW CAR, NEW TRACK and NEW SKY with a picture that is not in the slot's form: the chooser
// previews it converted before anything is written, CANCEL writes nothing, OPEN writes the
// very picture shown (the slot's size and depth, the Insert Options' transparent colour at
// palette entry 0, no more colours than the depth limit allows); a name typed without a
// preview is shown and asked about first; files no reader takes are refused.

#include "pictures/game_bitmap.h"
#include "pictures/picture_conversion.h"
#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/conversion_preview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

// A painting as an image editor exports it; with `clearCorner` its top left quarter is
// fully transparent.
void writePainting(const fs::path& file, int w, int h, bool clearCorner, const char* format) {
    // The image starts with undefined pixels, so the gradient below has to cover all of it. ARGB32
    // has the alpha channel that the clear corner needs.
    QImage image(w, h, QImage::Format_ARGB32);
    QPainter p(&image);
    // A gradient from blue to yellow holds far more colours than a slot may use, so the conversion
    // really has to reduce them.
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(30, 80, 210));
    g.setColorAt(1, QColor(240, 200, 30));
    p.fillRect(0, 0, w, h, g);
    p.setBrush(QColor(200, 20, 20));
    // For 300 x 200 this is a red disc around (200, 133), reaching 50 to each side and 33 up and
    // down, well away from the corner that may be cleared.
    p.drawEllipse(QPoint(w * 2 / 3, h * 2 / 3), w / 6, h / 6);
    if (clearCorner) {
        // Clear sets colour and alpha to zero. In the painter's normal mode, filling with a
        // transparent colour would leave the gradient as it was.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(0, 0, w / 2, h / 2, Qt::transparent);
    }
    // The painter must let go of the image before it is replaced or saved.
    p.end();
    if (QByteArray(format) == "BMP")
        image = image.convertToFormat(QImage::Format_RGB32); // a 24-bit bitmap
    // The ASSERT ends this helper only; the format is passed along so that the encoding follows
    // the caller's choice.
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), format));
}

// Decodes the file as it lies on disk, so palette and pixel indices are checked in what was
// written, not in what the preview held in memory.
gw::IndexedPicture gameBitmapOf(const fs::path& file) {
    return gw::decodeGameBitmap(readBytes(file), file.string());
}

// Fixture for the conversion panel: a folder for the paintings, and short ways to pick a file and
// reach the panel.
class ChooserConvertTest : public StartedUiTest {
  protected:
    // May be called repeatedly in a test, since an existing folder is accepted.
    fs::path userDir() {
        const fs::path d = root() / "paintings";
        fs::create_directories(d);
        return d;
    }

    // Goes to the file's folder and highlights its row, as a click does.
    static void highlight(ChooserDriver& c, const fs::path& file) {
        // The folder has to be set first, because the row is looked up in the list of files that
        // it shows.
        c.folders().setPath(file.parent_path());
        const int row = rowOf(c.files(), QString::fromStdString(file.filename().string()));
        // Stops before a row below 0 is set, which would select nothing and leave later checks to
        // fail for a less clear reason.
        ASSERT_GE(row, 0) << file.filename() << " is not listed";
        c.files().setCurrentRow(row);
    }

    // Looked up through the driver on each call, so it belongs to the chooser that is open now and
    // not to an earlier one.
    static gw::ui::ConversionPreview& conversion(const ChooserDriver& c) {
        return c.get<gw::ui::ConversionPreview>(ch::kConvertFrame);
    }
};

// Goes through the preview and then leaves by CANCEL. The slot's file is compared while the
// chooser is open and again after it has closed.
TEST_F(ChooserConvertTest, NewCarShowsTheConversionBeforeOpenAndCancelWritesNothing) {
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    const auto before = readBytes(carDir() / "car03.bmp");
    const fs::path png = userDir() / "livery.png";
    writePainting(png, 300, 200, true, "PNG");
    // Set by the queued steps near their end; a chooser that never opened would otherwise let the
    // test pass with its inner checks skipped.
    bool previewed = false;
    queueChooser([&](ChooserDriver& c) {
        EXPECT_TRUE(conversion(c).isVisible());
        // The list shows files that fit its pattern, so PNG names must fit it for the painting to
        // be offered at all.
        EXPECT_TRUE(gw::ui::matchesPattern("livery.png", c.files().pattern()));
        highlight(c, png);
        // The labels and pictures read below belong to this file only once its preview is
        // finished.
        conversion(c).waitForPreview();
        // Whole in their views (smaller than the slot on a small screen), and at 1:1 on demand.
        for (auto name : {ch::kConvertedPicture, ch::kOriginalPicture}) {
            const QSize shown = c.picture(name).pixmap().size();
            const QSize view = c.picture(name).parentWidget()->size();
            EXPECT_TRUE(shown.width() <= view.width() && shown.height() <= view.height())
                << name.objectName;
        }
        // Ticked for the two sizes that follow, then clicked again to go back to the fitted view.
        c.get<QCheckBox>(ch::kActualSizeBox).click();
        EXPECT_EQ(c.picture(ch::kConvertedPicture).pixmap().size(), QSize(256, 256));
        // The original is shown at the size it takes up in the slot: 300 x 200 brought to a width
        // of 256 has a height of 200 * 256 / 300 = 170.7, rounded to 171.
        EXPECT_EQ(c.picture(ch::kOriginalPicture).pixmap().size(), QSize(256, 171));
        c.get<QCheckBox>(ch::kActualSizeBox).click();
        EXPECT_EQ(c.label(ch::kOriginalFacts).text(), "PNG, 300 x 200");
        // Start and end are checked apart because the number between them, the colours really
        // used, depends on the conversion.
        EXPECT_TRUE(c.label(ch::kConvertedFacts).text().startsWith("256 x 256, 8 bits, "));
        EXPECT_TRUE(c.label(ch::kConvertedFacts).text().endsWith(" colours used (at most 64)"));
        EXPECT_EQ(c.label(ch::kConvertStatus).text(),
                  "OPEN puts this converted picture into the game's file.");
        EXPECT_EQ(readBytes(carDir() / "car03.bmp"), before); // nothing before OPEN
        previewed = true;
        c.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), before);
    // The painting is the one entry in its folder, so no converted copy or temporary file was left
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(userDir()), fs::directory_iterator()), 1);
}

// Takes the converted picture out of the panel just before OPEN and compares it with the file
// written, then checks that file against the options chosen in the main window.
TEST_F(ChooserConvertTest, OpenWritesTheShownConversionWithTheInsertOptions) {
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    // The Insert Options: transparent green, at most 2^5 colours.
    mainWindow().dropDown(mw::kRedList).setCurrentText("0");
    mainWindow().dropDown(mw::kGreenList).setCurrentText("255");
    mainWindow().dropDown(mw::kBlueList).setCurrentText("0");
    mainWindow().dropDown(mw::kDepthList).setCurrentText("5");
    const fs::path png = userDir() / "livery.png";
    // The clear corner matters here: its pixels must end up as palette entry 0, the transparent
    // green.
    writePainting(png, 300, 200, true, "PNG");
    std::vector<std::byte> shownPlan;
    QString facts;
    queueChooser([&](ChooserDriver& c) {
        highlight(c, png);
        conversion(c).waitForPreview();
        facts = c.label(ch::kConvertedFacts).text();
        // Encoded in the same form as the file, so the comparison after the click can be made byte
        // for byte.
        shownPlan = gw::encodeGameBitmap(
            conversion(c).planForOpen(gw::hostFile(png), gw::carSlotFormat()).plan.converted);
        c.click(ch::kOpenButton);
    });
    click(mw::kNewCarButton);

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    const fs::path car = carDir() / "car03.bmp";
    const auto written = readBytes(car);
    EXPECT_EQ(written, shownPlan); // the very picture the preview showed
    // An 8-bit bitmap of this size has 54 bytes of headers, 256 palette entries of 4 bytes and 256
    // * 256 pixels: 54 + 1024 + 65536 = 66614.
    EXPECT_EQ(written.size(), 66614u);
    EXPECT_TRUE(gw::slotTakesAsIs(written, gw::carSlotFormat()));
    const gw::IndexedPicture out = gameBitmapOf(car);
    EXPECT_EQ(out.bits, 8);
    EXPECT_EQ(out.palette[0], (gw::Rgb8{0, 255, 0}));
    // The depth 5 chosen above allows 2^5 = 32 colours.
    EXPECT_LE(out.coloursUsed(), 32);
    // The count the panel announced is held against the count found in the written file.
    EXPECT_EQ(facts,
              QString("256 x 256, 8 bits, %1 colours used (at most 32)").arg(out.coloursUsed()));
    // The clear corner of the painting is the transparent colour; the rest is not.
    const int top = (256 - 171) / 2;
    // The picture is 171 rows high in a slot of 256, so 85 rows are spare and 85 / 2 = 42 of them
    // lie above it. Row 42 + 40 = 82, column 60, is therefore inside the picture and in its
    // cleared quarter, not in the empty strip above.
    EXPECT_EQ(out.indices[std::size_t(top + 40) * 256 + 60], 0);
    // Row 42 + 130 = 172, column 200, falls inside the red disc, which is opaque and so must not
    // get the transparent index.
    EXPECT_NE(out.indices[std::size_t(top + 130) * 256 + 200], 0);
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(car));
    EXPECT_FALSE(chooserWindow().picture(ch::kConvertedPicture).hasPicture()); // OPEN clears it
}

TEST_F(ChooserConvertTest, NewTrackAndNewSkyConvertToTheFormOfTheExtractedPictures) {
    // Circuit rows count from 0, so row 9 is circuit 10 and its files end in 10.
    mainWindow().list(mw::kCircuitList).setCurrentRow(9);
    // Extracting writes the circuit's track and sky pictures. It has to come first, since their
    // forms are read from those files next.
    click(mw::kExtractTrackButton);
    // Both forms are noted before NEW TRACK and NEW SKY overwrite the files they come from.
    const gw::SlotFormat track = gw::slotFormatOf(gw::hostFile(circuitsDir() / "track10.bmp"));
    const gw::SlotFormat sky = gw::slotFormatOf(gw::hostFile(circuitsDir() / "skylin10.bmp"));
    const fs::path bmp = userDir() / "track.bmp";
    // One wide 24-bit bitmap and one tall PNG with a clear corner: two sources of different shape
    // and kind, neither made to fit its slot.
    writePainting(bmp, 300, 200, false, "BMP");
    const fs::path png = userDir() / "sky.png";
    writePainting(png, 64, 300, true, "PNG");

    // Each chooser is queued right before the click that opens it, so the track's steps cannot
    // answer the sky's chooser.
    queueChooserRow(userDir(), "track.bmp");
    click(mw::kNewTrackButton);
    queueChooserRow(userDir(), "sky.png");
    click(mw::kNewSkyButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();

    // Pairs each file with the form it had when extracted, which the converted picture must still
    // satisfy.
    const std::pair<fs::path, gw::SlotFormat> intoSlots[] = {{circuitsDir() / "track10.bmp", track},
                                                             {circuitsDir() / "skylin10.bmp", sky}};
    for (const auto& [file, form] : intoSlots) {
        SCOPED_TRACE(file.filename().string());
        const auto bytes = readBytes(file);
        EXPECT_TRUE(gw::slotTakesAsIs(bytes, form));
        const gw::IndexedPicture out = gameBitmapOf(file);
        // The Insert Options are left alone in this test, so their starting values apply:
        // 255,0,255 as the transparent colour and at most 64 colours.
        EXPECT_EQ(out.palette[0], (gw::Rgb8{255, 0, 255}));
        EXPECT_LE(out.coloursUsed(), 64);
    }
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kTrackPicture)),
              fileImage(circuitsDir() / "track10.bmp"));
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kSkyPicture)),
              fileImage(circuitsDir() / "skylin10.bmp"));
    // The circuit is still the chosen one and can be inserted with its new pictures.
    EXPECT_EQ(mainWindow().button(mw::kInsertTrackButton).text(), "INSERT - 10");
}

// Here no row is highlighted, so the user has seen no preview when OPEN is pressed. The first OPEN
// asks and shows the picture; the second, in the same chooser, goes ahead.
TEST_F(ChooserConvertTest, ATypedNameIsShownAndAskedAboutBeforeItIsConverted) {
    const auto before = readBytes(carDir() / "car00.bmp");
    const fs::path png = userDir() / "typed.png";
    writePainting(png, 120, 90, false, "PNG");
    // A single No is prepared, as the second OPEN is expected to ask nothing.
    messages.answers = {false};
    queueChooser([&](ChooserDriver& c) {
        c.folders().setPath(userDir());
        c.textBox(ch::kFileNameBox).setText("typed.png");
        c.click(ch::kOpenButton); // asked, and No
        ASSERT_EQ(messages.records.size(), 1u);
        EXPECT_TRUE(messages.records[0].question);
        // The question gives the facts of the typed file and of the result, so the user can decide
        // before anything is converted into the slot.
        EXPECT_EQ(messages.records[0].text,
                  "typed.png is a PNG picture of 120 x 90, not in the form the game takes.\n\n"
                  "Convert it to 256 x 256 with at most 64 colours, as the preview shows, and "
                  "put it in?");
        EXPECT_TRUE(c.chooser.isVisible()); // No returns to the chooser
        // No team was picked, so the slot is the first car's; No must leave it as it was.
        EXPECT_EQ(readBytes(carDir() / "car00.bmp"), before);
        EXPECT_EQ(c.label(ch::kOriginalFacts).text(), "PNG, 120 x 90"); // shown now
        c.click(ch::kOpenButton);                                       // seen: no second question
    });
    click(mw::kNewCarButton);
    // Still the one question from the first OPEN, after two presses.
    EXPECT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    const gw::IndexedPicture out = gameBitmapOf(carDir() / "car00.bmp");
    // The source was 120 wide, so a width of 256 shows that the converted picture went in and not
    // a copy.
    EXPECT_EQ(out.width, 256);
    EXPECT_EQ(out.palette[0], (gw::Rgb8{255, 0, 255}));
}

TEST_F(ChooserConvertTest, AFileNoReaderTakesIsRefusedNamingItBeforeAnythingIsWritten) {
    const fs::path dir = userDir();
    writePainting(dir / "whole.png", 80, 60, false, "PNG");
    auto png = readBytes(dir / "whole.png");
    // Half the bytes keep the PNG header but lose the rest of the data: a file that looks like a
    // picture and yet cannot be read to its end.
    png.resize(png.size() / 2);
    writeBytes(dir / "cut short.png", png);
    // The opposite case: the ending promises a JPEG, the content is plain text.
    gw::test::writeText(dir / "notes.jpg", "a shopping list, not a photograph");
    // Row 6 is the slot car06.bmp, whose bytes are compared after each refusal.
    mainWindow().list(mw::kTeamList).setCurrentRow(6);
    const auto before = readBytes(carDir() / "car06.bmp");
    for (const char* name : {"cut short.png", "notes.jpg"}) {
        SCOPED_TRACE(name);
        messages.clear();
        QString status;
        queueChooser([&](ChooserDriver& c) {
            highlight(c, dir / name);
            conversion(c).waitForPreview();
            // Taken before OPEN, to show that the panel already reports the trouble while the file
            // is merely highlighted.
            status = c.label(ch::kConvertStatus).text();
            c.click(ch::kOpenButton);
        });
        // The refusal keeps the chooser open, so a second step has to be queued before the click
        // to finish it.
        queueChooserKeptOpen(name);
        click(mw::kNewCarButton);
        EXPECT_TRUE(status.startsWith("Cannot be used: ")) << status.toStdString();
        EXPECT_TRUE(status.contains(name)) << status.toStdString();
        ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
        EXPECT_TRUE(messages.records[0].text.startsWith("Error  481 - "))
            << messages.records[0].text.toStdString();
        EXPECT_TRUE(messages.records[0].text.contains(name));
        EXPECT_EQ(readBytes(carDir() / "car06.bmp"), before);
    }
}

// Walks the panel by keyboard alone, checks what each choice does to the converted picture, then
// opens the chooser from another button to see that the choices were kept.
TEST_F(ChooserConvertTest, TheChoicesAreReachedByKeyboardNamedAndRememberedAcrossOpenings) {
    const fs::path png = userDir() / "wide.png";
    writePainting(png, 300, 100, false, "PNG");
    std::size_t keptTransparent = 0;
    queueChooser([&](ChooserDriver& c) {
        highlight(c, png);
        conversion(c).waitForPreview();
        // Asks the panel for its plan anew on each call, so the result follows the choices as they
        // stand at that moment.
        const auto plan = [&] {
            return conversion(c).planForOpen(gw::hostFile(png), gw::carSlotFormat()).plan;
        };
        // Counts the pixels with index 0, the palette entry of the transparent colour.
        const auto transparentPixels = [&] {
            const auto indices = plan().converted.indices;
            return std::size_t(std::count(indices.begin(), indices.end(), 0));
        };
        keptTransparent = transparentPixels();
        // Needed for the focus checks: the keyboard focus follows the active window.
        QApplication::setActiveWindow(&c.chooser);
        // A known starting point, from which the next Tab must lead to the first choice of the
        // panel.
        c.button(ch::kCancelButton).setFocus();
        QTest::keyClick(&c.button(ch::kCancelButton), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &c.get<QRadioButton>(ch::kKeepAspectOption));
        // An arrow key inside a group of radio buttons moves to the next one and checks it, so no
        // separate key is needed to choose Stretch.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // the next radio button
        EXPECT_TRUE(c.get<QRadioButton>(ch::kStretchOption).isChecked());
        conversion(c).waitForPreview();
        // The painting has no clear corner, and stretched it covers the whole slot, so no
        // transparent pixel is left.
        EXPECT_EQ(transparentPixels(), 0u);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &c.checkBox(ch::kDitherBox));
        // Space toggles the box. It is expected to be off afterwards, so Dither starts out ticked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(c.checkBox(ch::kDitherBox).isChecked());
        // The names that assistive software reads out for the three choices.
        EXPECT_EQ(c.accessibleName(ch::kKeepAspectOption), "Keep aspect ratio");
        EXPECT_EQ(c.accessibleName(ch::kStretchOption), "Stretch to fill");
        EXPECT_EQ(c.accessibleName(ch::kDitherBox), "Dither");
        c.chooser.close(); // the close box: the next opening builds the chooser afresh
    });
    click(mw::kNewCarButton);
    // With its aspect kept, 300 x 100 becomes 256 x 85, which leaves 171 rows empty: 171 * 256 =
    // 43776 transparent pixels, well above the 25600 asked for here.
    EXPECT_GT(keptTransparent, 256u * 100u);

    bool checked = false;
    // Opened by NEW SKY this time: fit and dither are shared by the slots, not kept for each one.
    queueChooser([&](ChooserDriver& c) {
        checked = true;
        EXPECT_TRUE(c.get<QRadioButton>(ch::kStretchOption).isChecked());
        EXPECT_FALSE(c.checkBox(ch::kDitherBox).isChecked());
        c.click(ch::kCancelButton);
    });
    click(mw::kNewSkyButton);
    EXPECT_TRUE(checked);
    // Reads the settings file itself, to show that the choices were stored on disk and not just
    // held by the running program.
    const QSettings kept(QString::fromStdString((root() / "gridwerk-settings.ini").string()),
                         QSettings::IniFormat);
    EXPECT_EQ(kept.value("pictures/fit").toString(), "stretch");
    EXPECT_EQ(kept.value("pictures/dither").toString(), "off");
}

TEST_F(ChooserConvertTest, WithThe24BitOptionA24BitCarGoesInAsItIsForTheGamesConverter) {
    // One combination of option and width, with what OPEN is expected to do and what the status
    // line says about it.
    struct Case {
        const char* name;
        bool option; ///< the cars tab's 24-bit option
        int width;
        bool copied;
        const char* notice; ///< what the status adds of the picture's own transparent pixels
    };
    // The bitmap's pixel (244, 0) is exactly 255,0,255; scaled from 300 wide it is no more.
    const Case cases[] = {{"ticked, the car's size", true, 256, true, ""},
                          {"not ticked, the car's size", false, 256, false,
                           " 1 pixel of the picture has the transparent colour and will be "
                           "transparent."},
                          {"ticked, another size", true, 300, false, ""}};
    // The three rounds share one slot, so each chooses the car, sets the option and writes its
    // source again before it opens the chooser.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        mainWindow().list(mw::kTeamList).setCurrentRow(3);
        mainWindow().checkBox(mw::kConvertBox).setChecked(k.option);
        // Named after the width, so the first two rounds use the same 256.bmp, which the INSERT
        // part below picks up again.
        const fs::path mine = userDir() / (std::to_string(k.width) + ".bmp");
        const auto bytes = bitmapBytes(k.width, 256, 24, 11);
        writeBytes(mine, bytes);
        QString status;
        queueChooser([&](ChooserDriver& c) {
            highlight(c, mine);
            conversion(c).waitForPreview();
            status = c.label(ch::kConvertStatus).text();
            c.click(ch::kOpenButton);
        });
        click(mw::kNewCarButton);
        EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
        const auto written = readBytes(carDir() / "car03.bmp");
        // The bitmap is copied only when the option is ticked and the size is the car's. At 300 x
        // 256 it is converted in spite of the tick.
        if (k.copied) {
            EXPECT_EQ(status, "The 24-bit option is ticked: OPEN copies this bitmap as it is, "
                              "and INSERT has f1rspal.exe convert it.");
            EXPECT_EQ(written, bytes);
        } else {
            EXPECT_EQ(status,
                      QString("OPEN puts this converted picture into the game's file.") + k.notice);
            EXPECT_TRUE(gw::slotTakesAsIs(written, gw::carSlotFormat()));
        }
        // The records add up over the rounds, so they are emptied for the next one.
        messages.records.clear();
    }

    // INSERT then has the game's converter turn the copied bitmap, as it always has.
    mainWindow().checkBox(mw::kConvertBox).setChecked(true);
    const fs::path mine = userDir() / "256.bmp";
    queueChooserRow(mine.parent_path(), "256.bmp");
    click(mw::kNewCarButton);
    // The slot has to hold the 24-bit bitmap before INSERT; otherwise the converter's run below
    // would prove nothing.
    ASSERT_EQ(readBytes(carDir() / "car03.bmp"), readBytes(mine));
    // The list of runs grows through the test, so the new ones are found by counting from here.
    const std::size_t before = toolRuns().size();
    click(mw::kInsertCarButton);
    const auto runs = toolRuns();
    // INSERT adds two runs, and their order matters: f1rspal.exe turns the bitmap into the 8-bit
    // form before f1rstex.exe is started.
    ASSERT_EQ(runs.size(), before + 2) << messages.texts().join("|").toStdString();
    EXPECT_EQ(runs[before].program(), "f1rspal.exe");
    EXPECT_EQ(runs[before + 1].program(), "f1rstex.exe");
    // The same file had 24 bits before INSERT, so the converter's result is now in the slot.
    EXPECT_EQ(gameBitmapOf(carDir() / "car03.bmp").bits, 8);
}

TEST_F(ChooserConvertTest, ThePanelIsShownOnlyWhileAPictureIsChosenToOpen) {
    struct Case {
        gw::ui::ControlName button;
        bool shown;
    };
    // The panel belongs to choosing a picture to put in. Saves have nothing to convert, and a car
    // set is chosen to open but is not a picture.
    const Case cases[] = {{mw::kNewCarButton, true},
                          {mw::kSaveCarButton, false},
                          {mw::kNewTrackButton, true},
                          {mw::kSaveSkyButton, false},
                          {mw::kNewCarSetButton, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.button.objectName));
        // Reset in each round and checked after the click: if no chooser opened, the check of the
        // panel would be skipped unnoticed.
        bool seen = false;
        queueChooser([&](ChooserDriver& c) {
            seen = true;
            EXPECT_EQ(conversion(c).isVisible(), k.shown);
            c.click(ch::kCancelButton);
        });
        click(k.button);
        EXPECT_TRUE(seen);
    }
}

} // namespace
} // namespace gw::uitest

namespace gw::uitest {
namespace {

// The window keeps its width whatever the panel says: no jump as a preview, a refusal or
// another choice changes its texts.
TEST_F(ChooserConvertTest, TheChooserKeepsItsWidthAsThePanelsTextsChange) {
    const fs::path dir = userDir();
    writePainting(dir / "wide.png", 512, 384, true, "PNG");
    // The long name is part of the refusal the panel shows, which makes it a text that could push
    // the window wider.
    gw::test::writeText(dir / "notes with a rather long name for a picture.jpg", "not a photo");
    std::vector<int> widths;
    queueChooser([&](ChooserDriver& c) {
        auto width = [&] {
            // Changed texts only request a new layout. Delivering the posted events and activating
            // the layout makes it happen now, so the width read next is the settled one.
            QCoreApplication::sendPostedEvents();
            c.chooser.layout()->activate();
            widths.push_back(c.chooser.width());
        };
        // The width at opening, before any file is highlighted, is the one the later three are
        // held against.
        width();
        highlight(c, dir / "wide.png");
        conversion(c).waitForPreview();
        width();
        highlight(c, dir / "notes with a rather long name for a picture.jpg");
        conversion(c).waitForPreview();
        width();
        // Changes a choice while the unreadable file is still highlighted, so the panel has to
        // renew its refusal.
        c.get<QRadioButton>(ch::kStretchOption).click();
        conversion(c).waitForPreview();
        width();
        c.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    // One width each for the opening, the preview, the refusal and the changed choice; fewer would
    // mean that the steps broke off early.
    ASSERT_EQ(widths.size(), 4u);
    for (int w : widths) {
        EXPECT_EQ(w, widths.front());
    }
}

} // namespace
} // namespace gw::uitest
