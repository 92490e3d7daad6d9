/*
 * Holds compile-time tables of the controls in the editor's windows, with a namespace for a window
 * or a group of related ones. An entry flows through control_factory: named() copies its
 * objectName into the widget and marks its caption, while captionOf looks the caption up as a
 * translation source and fills its placeholders. Arrays in the namespaces gather the entries so
 * that code can walk a whole window. Since a caption is both the English text and the lookup key,
 * editing one changes which translation is found.
 */
#pragma once
// The windows' controls, each written once: its objectName (the name the design gives it,
// which tests and automation use to find it), the Qt class it is, and its caption as the
// window is built (button or label text, frame title, window caption, tab caption; empty for a
// control without one; "{version}" and "{release month}" stand for the program's, see
// control_caption.h). The windows build their controls from it; a test checks it against the
// live windows: every name once per window, with its class and caption, and no named control
// missing from it.
//
// A caption is marked for translation unless it is a name that stays as it is in every language.
//
// To add a control: give it a line here (and in its window's kAll), build it from that line in
// its page (control_factory.h), and find it in tests through the line.

#include <QtGlobal>
#include <array>
#include <string_view>

namespace gw::ui::names {

/// The translation context of the captions below (QT_TRANSLATE_NOOP marks each for lupdate).
inline constexpr const char* kCaptionContext = "gw::ui::names";

// A plain aggregate filled by position, so the order of the fields is fixed by the entries below.
// The views point at string literals, which live as long as the program, and copying a Control
// copies the views and not the text. A view carries its length and promises no terminating zero,
// hence the conversions that pass data() together with size().
struct Control {
    // Unique inside one window but not across them: "Command2" is INSERT in main_window and CANCEL
    // in chooser, and "lblVersion" exists in main_window and splash. A search by name therefore
    // has to start from the right window.
    std::string_view objectName;
    // Qt reports the most derived class that declares Q_OBJECT, with its namespace. makeDropDown
    // returns a QComboBox pointer but creates a DropDownList, so such entries say
    // "gw::ui::DropDownList". Changing the class that a window creates means changing this text
    // too.
    std::string_view className; ///< as the control's metaObject()->className() gives it
    // Looked up byte for byte, with spaces, accelerators and line breaks included. Where no
    // translation matches, Qt returns the source itself, so the control then shows this text.
    std::string_view caption;   ///< at design; empty when the control has none
};

namespace main_window {

// Not marked with QT_TRANSLATE_NOOP, yet captionOf treats it like the others: without a
// translation the lookup returns it unchanged, and the placeholder is then filled. With a kVersion
// of "2.0" the result is "Gridwerk V2.0". named() records a caption but does not show it, so the
// window has to set its title itself.
inline constexpr Control kWindow{"frmMain", "gw::ui::MainWindow", "Gridwerk V{version}"};
// No caption here, because the tab texts belong to the pages below. replaceCaption goes from a
// marked page up to this widget and changes the page's tab.
inline constexpr Control kTabs{"SSTab1", "QTabWidget", ""};
// The context is written out as a literal in the macro since lupdate reads the source text and
// cannot resolve kCaptionContext. The macro yields its second argument, so the entry holds the
// plain English text. The literal has to stay equal to the constant, or the lookup at run time
// searches another context than the one collected.
inline constexpr Control kCarsTab{"SSTab1Page0", "gw::ui::CarsPage",
                                  QT_TRANSLATE_NOOP("gw::ui::names", "  CARS  ")};
inline constexpr Control kTracksTab{"SSTab1Page1", "gw::ui::TracksPage",
                                    QT_TRANSLATE_NOOP("gw::ui::names", "  TRACKS  ")};
// Two spaces before and one after, unlike CARS with two on either side. The spaces are part of the
// lookup key and of the comparison in replaceCaption, so a trimmed tab text would no longer match
// the recorded one.
inline constexpr Control kSoundTab{"SSTab1Page2", "gw::ui::SoundPage",
                                   QT_TRANSLATE_NOOP("gw::ui::names", "  SOUND ")};
inline constexpr Control kHelpTab{"SSTab1Page3", "gw::ui::HelpPage",
                                  QT_TRANSLATE_NOOP("gw::ui::names", " HELP ")};
inline constexpr Control kInfoTab{"SSTab1Page4", "gw::ui::InfoPage",
                                  QT_TRANSLATE_NOOP("gw::ui::names", "INFO")};

// CARS: the team pictures.
inline constexpr Control kCarPicture{"picCar", "gw::ui::PictureBox", ""};
// A list made with makeList takes its accessible name from the caller's `label`, not from this
// table. With the caption empty nothing is recorded either, so that name stays as set unless the
// window also marks it with followText.
inline constexpr Control kTeamList{"LstTeams", "QListWidget", ""};
inline constexpr Control kNewCarButton{"Command1", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "NEW CAR")};
inline constexpr Control kSaveCarButton{"Command4", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "SAVE CAR")};
// CARS: insertion and extraction.
inline constexpr Control kInsertOptionsFrame{"Frame1", "gw::ui::InsertOptionsBox",
                                             QT_TRANSLATE_NOOP("gw::ui::names", "Insert Options")};
// control_factory has no maker for check boxes. named() works for one as for other widgets,
// provided it was created with captionOf's text; QCheckBox is a QAbstractButton, so replaceCaption
// then changes its text through the same branch as a push button's.
inline constexpr Control kConvertBox{
    "optConvert", "QCheckBox",
    QT_TRANSLATE_NOOP("gw::ui::names", "Car Image to be inserted is a 24bit image")};
inline constexpr Control kTransparentLabel{
    "lblTransparent", "QLabel", QT_TRANSLATE_NOOP("gw::ui::names", "Transparent Colour")};
inline constexpr Control kRedLabel{"lblRed", "QLabel", QT_TRANSLATE_NOOP("gw::ui::names", "Red")};
inline constexpr Control kGreenLabel{"lblGreen", "QLabel",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "Green")};
inline constexpr Control kBlueLabel{"lblBlue", "QLabel",
                                    QT_TRANSLATE_NOOP("gw::ui::names", "Blue")};
// The colour lists have no caption of their own. makeDropDown takes a second entry for that: given
// kRedLabel, it sets the translation of "Red" as the accessible name and records that text on the
// list, which then follows the language although this caption is empty.
inline constexpr Control kRedList{"cboRed", "gw::ui::DropDownList", ""};
inline constexpr Control kGreenList{"cboGrn", "gw::ui::DropDownList", ""};
inline constexpr Control kBlueList{"cboBlu", "gw::ui::DropDownList", ""};
inline constexpr Control kDepthLabel{"lblDepth", "QLabel",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "Depth Limit")};
inline constexpr Control kDepthList{"cboDepth", "gw::ui::DropDownList", ""};
inline constexpr Control kExtractAllCarsButton{"cmdExtract", "QPushButton",
                                               QT_TRANSLATE_NOOP("gw::ui::names", "EXTRACT ALL")};
inline constexpr Control kInsertAllCarsButton{"cmdInsertAll", "QPushButton",
                                              QT_TRANSLATE_NOOP("gw::ui::names", "INSERT ALL")};
// "INSERT" is also kInsertTrackButton's caption. Same context and same source mean one shared
// translation, so a wording that fits cars alone would show on the track button too. Two different
// translations would need two different sources.
inline constexpr Control kInsertCarButton{"Command2", "QPushButton",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "INSERT")};
// CARS: car sets.
inline constexpr Control kNewCarSetButton{"cmdNewCarset", "QPushButton",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "NEW CARSET")};
inline constexpr Control kSaveCarSetButton{"cmdSaveCarset", "QPushButton",
                                           QT_TRANSLATE_NOOP("gw::ui::names", "SAVE CARSET")};
// CARS: the game's sound options.
inline constexpr Control kSoundOptionsFrame{
    "Frame2", "gw::ui::SoundOptionsBox",
    QT_TRANSLATE_NOOP("gw::ui::names", "Current Sound Options")};
// The entries offered by a drop-down list are not part of this table, and replaceCaption does not
// touch them: it handles button, label, frame, window and tab texts, accessible names and
// descriptions, and tooltips. Entries that should change with the language are up to the window.
inline constexpr Control kEngineDistanceList{"cboFade", "gw::ui::DropDownList", ""};
inline constexpr Control kEngineDistanceLabel{
    "lblFade", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "Distance other Cars Engines can be heard")};
inline constexpr Control kEngineVolumeList{"cboVolCar", "gw::ui::DropDownList", ""};
inline constexpr Control kEngineVolumeLabel{
    "lblVolCar", "QLabel", QT_TRANSLATE_NOOP("gw::ui::names", "Volume of Other Car Engines")};
inline constexpr Control kLoadingMusicList{"cboMusic", "gw::ui::DropDownList", ""};
inline constexpr Control kLoadingMusicLabel{
    "lblMusic", "QLabel", QT_TRANSLATE_NOOP("gw::ui::names", "Music during Loading of tracks")};
inline constexpr Control kInsertSoundOptionsButton{
    "Command3", "QPushButton", QT_TRANSLATE_NOOP("gw::ui::names", "INSERT SOUND OPTIONS")};
// The caption is not marked, so lupdate does not collect it. markCaption still records it because
// it is not empty, but with no translation the filter finds old and new text equal and leaves the
// button alone.
inline constexpr Control kFocusHolder{"cmdDummy", "QPushButton", "Command5"};
// CARS: a picture file watched while it is painted elsewhere (shown only while one is).
inline constexpr Control kCarWatchLabel{"lblWatchCar", "QLabel", ""};
inline constexpr Control kCarInsertOnSaveBox{"chkInsertOnSaveCar", "QCheckBox",
                                             QT_TRANSLATE_NOOP("gw::ui::names", "Insert on save")};
inline constexpr Control kCarStopWatchingButton{
    "cmdStopWatchCar", "QPushButton", QT_TRANSLATE_NOOP("gw::ui::names", "STOP WATCHING")};

// TRACKS.
inline constexpr Control kPicturesFrame{"Frame3", "QGroupBox", ""};
inline constexpr Control kTrackViewport{"picParent", "gw::ui::PictureViewport", ""};
inline constexpr Control kTrackPicture{"picTrack", "gw::ui::PictureBox", ""};
inline constexpr Control kTrackScrollBar{"VScroll1", "QScrollBar", ""};
inline constexpr Control kSkyViewport{"picParent2", "gw::ui::PictureViewport", ""};
inline constexpr Control kSkyPicture{"picSky", "gw::ui::PictureBox", ""};
inline constexpr Control kSkyScrollBar{"VScroll2", "QScrollBar", ""};
inline constexpr Control kNewTrackButton{"cmdNewTrack", "QPushButton",
                                         QT_TRANSLATE_NOOP("gw::ui::names", "NEW TRACK")};
inline constexpr Control kSaveTrackButton{"cmdSaveTrack", "QPushButton",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "SAVE TRACK")};
inline constexpr Control kNewSkyButton{"cmdNewSky", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "NEW SKY")};
inline constexpr Control kSaveSkyButton{"cmdSaveSky", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "SAVE SKY")};
inline constexpr Control kInsertTrackButton{"cmdInsertT", "QPushButton",
                                            QT_TRANSLATE_NOOP("gw::ui::names", "INSERT")};
// Names are compared exactly, so the doubled t belongs to the name; automation that looks for
// another spelling finds nothing.
inline constexpr Control kExtractTrackButton{"cmdExtractt", "QPushButton",
                                             QT_TRANSLATE_NOOP("gw::ui::names", "EXTRACT")};
inline constexpr Control kExtractAllTracksButton{"cmdExtractAll", "QPushButton",
                                                 QT_TRANSLATE_NOOP("gw::ui::names", "EXTRACT ALL")};
inline constexpr Control kCircuitList{"lstTrack", "QListWidget", ""};
// TRACKS: a picture file watched while it is painted elsewhere (shown only while one is).
inline constexpr Control kTrackWatchLabel{"lblWatchTrack", "QLabel", ""};
inline constexpr Control kTrackInsertOnSaveBox{
    "chkInsertOnSaveTrack", "QCheckBox", QT_TRANSLATE_NOOP("gw::ui::names", "Insert on save")};
inline constexpr Control kTrackStopWatchingButton{
    "cmdStopWatchTrack", "QPushButton", QT_TRANSLATE_NOOP("gw::ui::names", "STOP WATCHING")};

// SOUND.
inline constexpr Control kBankSoundsLabel{"lblBankSounds", "QLabel",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "Bank 0 Sounds")};
inline constexpr Control kSoundList{"lstSounds", "QListWidget", ""};
inline constexpr Control kSettingsLabel{"lblSettings", "QLabel",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "Settings")};
inline constexpr Control kSettingsFrame{"Frame6", "gw::ui::SoundSettingsPanel", ""};
// A line edit's content is not a caption: replaceCaption has no branch for QLineEdit text, so a
// change of language leaves the value alone. The describing text sits in the label entry that
// follows, whose objectName ends in "Caption".
inline constexpr Control kSoundSizeBox{"txtSndSize", "QLineEdit", ""};
inline constexpr Control kSoundSizeLabel{"lblSndSizeCaption", "QLabel",
                                         QT_TRANSLATE_NOOP("gw::ui::names", "Sound Size")};
inline constexpr Control kLoopStartBox{"txtSndStart", "QLineEdit", ""};
inline constexpr Control kLoopStartLabel{"lblSndStartCaption", "QLabel",
                                         QT_TRANSLATE_NOOP("gw::ui::names", "Loop Starts")};
inline constexpr Control kLoopEndBox{"txtSndEnd", "QLineEdit", ""};
inline constexpr Control kLoopEndLabel{"lblSndEndCaption", "QLabel",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "Loop Ends")};
inline constexpr Control kLoopedBox{"txtSndLooped", "QLineEdit", ""};
inline constexpr Control kLoopedLabel{"lblSndLoopedCaption", "QLabel",
                                      QT_TRANSLATE_NOOP("gw::ui::names", "Looped Sound")};
inline constexpr Control kVolumeBox{"txtSndVol", "QLineEdit", ""};
inline constexpr Control kVolumeLabel{"lblSndVolCaption", "QLabel",
                                      QT_TRANSLATE_NOOP("gw::ui::names", "Volume")};
inline constexpr Control kStoredList{"cboSndUsed", "gw::ui::DropDownList", ""};
inline constexpr Control kStoredLabel{"lblSndUsedCaption", "QLabel",
                                      QT_TRANSLATE_NOOP("gw::ui::names", "Sound Stored")};
inline constexpr Control kRateList{"cboSndRate", "gw::ui::DropDownList", ""};
inline constexpr Control kRateLabel{"lblSndRateCaption", "QLabel",
                                    QT_TRANSLATE_NOOP("gw::ui::names", "Sample Rate")};
inline constexpr Control kChannelsList{"cboSndChan", "gw::ui::DropDownList", ""};
inline constexpr Control kChannelsLabel{"lblSndChanCaption", "QLabel",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "Channels")};
inline constexpr Control kResolutionList{"cboSndReso", "gw::ui::DropDownList", ""};
inline constexpr Control kResolutionLabel{"lblSndResoCaption", "QLabel",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "Resolution")};
// "txtSndSizeA" is a different box from kSoundSizeBox's "txtSndSize", one letter longer. The
// constant's name is also used in chooser, for a check box, so code that pulls in both namespaces
// has to qualify it.
inline constexpr Control kActualSizeBox{"txtSndSizeA", "QLineEdit", ""};
inline constexpr Control kActualSizeLabel{
    "lblSndSizeACaption", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "Actual File Size (excluding header)")};
inline constexpr Control kInsertSettingsButton{
    "cmdSndInsert", "QPushButton", QT_TRANSLATE_NOOP("gw::ui::names", "INSERT SETTINGS")};
inline constexpr Control kReplaceButton{"cmdReplace", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "REPLACE")};
// The window may show another text here for a while. If the language changes then, replaceCaption
// finds no match and leaves that text, but the record moves on to the new translation of "PLAY".
// Setting captionOf(kPlayButton) afterwards brings back a text that matches the record.
inline constexpr Control kPlayButton{"cmdSndPlay", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "PLAY")};
inline constexpr Control kAutoUpdateFrame{"Frame7", "QGroupBox", ""};
// Adjacent literals are joined by the compiler into one source, so the space that ends the first
// piece separates "the" from "Bnm_0.bnm". The two spaces after "sounds" are part of the key as
// well.
inline constexpr Control kAutoUpdateBox{
    "chkAutoInsert", "QCheckBox",
    QT_TRANSLATE_NOOP(
        "gw::ui::names",
        "When Replacing sounds  automatically update parameters and insert settings into the "
        "Bnm_0.bnm file (Recommeded)")};
inline constexpr Control kNoteFrame{"Frame8", "QGroupBox", ""};
inline constexpr Control kNoteLabel{
    "lblSoundNote", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", " If you want to use this editor for sounds made by others "
                                       "then you will need to know the Settings for the above that "
                                       "they recommend for their sound")};
// The waveform strip below the design's controls.
inline constexpr Control kWaveformFrame{"fraWave", "gw::ui::WaveStrip",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "Wave")};
inline constexpr Control kWaveform{"picWave", "gw::ui::WaveformView", ""};
// "&" makes the next letter the button's accelerator: L here, X and M in the two buttons below. A
// translation carries its own "&" and may choose another letter, so clashes have to be checked per
// language.
inline constexpr Control kLoopButton{"cmdSndLoop", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "&LOOP")};
inline constexpr Control kExportAllButton{"cmdSndExport", "QPushButton",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "E&XPORT ALL...")};
// M is also the accelerator of kModsButton. This button belongs to the sound page's strip and that
// one to INFO, and Qt lets an accelerator act on a widget only while it is visible, so the two do
// not compete while they are on different tabs.
inline constexpr Control kImportAllButton{"cmdSndImport", "QPushButton",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "I&MPORT ALL...")};
// With an empty caption markCaption records nothing. Text that the window puts into such a label
// later stays in its old language on a change, unless the window marks it with followText or sets
// it anew.
inline constexpr Control kWaveInfoLabel{"lblSndWave", "QLabel", ""};
inline constexpr Control kCompareLabel{"lblSndCompare", "QLabel", ""};

// HELP.
inline constexpr Control kHelpFrame{"Frame4", "QGroupBox", ""};
inline constexpr Control kHelpLine1{
    "lblHelp1", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names",
                      "If you are having problems with the editor please try the following:")};
inline constexpr Control kHelpLine2{
    "lblHelp2", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "1. Read the entire readme file included with the editor ")};
inline constexpr Control kHelpLine3{
    "lblHelp3", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names",
                      "2. Read the FAQ at - https://github.com/gridwerk/gridwerk/wiki/FAQ")};
// Three pieces joined without line breaks. The runs of spaces at the start of the second and third
// pieces are characters of the text; makeLabel's plain text format keeps them, where rich text
// would collapse them.
inline constexpr Control kHelpLine4{
    "lblHelp4", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names",
                      "3. If none of above solve your problems and your confident that"
                      "              youve performed everything correctly then email me:"
                      "                           gridwerk-support@users.noreply.github.com ")};

// INFO.
inline constexpr Control kInfoPicture{"picInfo", "gw::ui::PictureBox", ""};
inline constexpr Control kBanner{"picBanner", "gw::ui::PictureBox", ""};
inline constexpr Control kVersionLabel{
    "lblVersion", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk Version 1.5 - an editor for F1RS")};
// The two newlines are line breaks in the label and part of the key. A translation has to place
// its own breaks, as makeLabel turns on no word wrap.
inline constexpr Control kThanksLabel{
    "lblThanks", "QLabel",
    QT_TRANSLATE_NOOP(
        "gw::ui::names",
        "Thanks to everyone who paints cars and tracks and records sounds for F1RS,\n"
        "to the players who try the editor under Windows and Wine and report what they find,\n"
        "and to the Qt and GoogleTest projects.")};
// Opens the window of the game's originals kept before the editor's first change of each.
inline constexpr Control kBackupsButton{"cmdBackups", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "&BACKUPS...")};
inline constexpr Control kInstallationLabel{"lblInstallation", "QLabel", ""};
// The windows' language, each language named in itself.
inline constexpr Control kLanguageLabel{"lblLanguage", "QLabel",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "Language")};
inline constexpr Control kLanguageList{"cboLanguage", "gw::ui::DropDownList", ""};
// Opens the window of the mod packages installed in the game.
inline constexpr Control kModsButton{"cmdMods", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "&MODS...")};

// std::array deduces its type and length from the list, so a new entry needs no count changed. The
// other side of this is that a Control declared above but left out here still compiles, and code
// that walks the array does not meet it. The elements are copies of the constants, made at compile
// time and in the order of their declarations.
inline constexpr std::array kAll{
    kWindow,
    kTabs,
    kCarsTab,
    kTracksTab,
    kSoundTab,
    kHelpTab,
    kInfoTab,
    kCarPicture,
    kTeamList,
    kNewCarButton,
    kSaveCarButton,
    kInsertOptionsFrame,
    kConvertBox,
    kTransparentLabel,
    kRedLabel,
    kGreenLabel,
    kBlueLabel,
    kRedList,
    kGreenList,
    kBlueList,
    kDepthLabel,
    kDepthList,
    kExtractAllCarsButton,
    kInsertAllCarsButton,
    kInsertCarButton,
    kNewCarSetButton,
    kSaveCarSetButton,
    kSoundOptionsFrame,
    kEngineDistanceList,
    kEngineDistanceLabel,
    kEngineVolumeList,
    kEngineVolumeLabel,
    kLoadingMusicList,
    kLoadingMusicLabel,
    kInsertSoundOptionsButton,
    kFocusHolder,
    kCarWatchLabel,
    kCarInsertOnSaveBox,
    kCarStopWatchingButton,
    kPicturesFrame,
    kTrackViewport,
    kTrackPicture,
    kTrackScrollBar,
    kSkyViewport,
    kSkyPicture,
    kSkyScrollBar,
    kNewTrackButton,
    kSaveTrackButton,
    kNewSkyButton,
    kSaveSkyButton,
    kInsertTrackButton,
    kExtractTrackButton,
    kExtractAllTracksButton,
    kCircuitList,
    kTrackWatchLabel,
    kTrackInsertOnSaveBox,
    kTrackStopWatchingButton,
    kBankSoundsLabel,
    kSoundList,
    kSettingsLabel,
    kSettingsFrame,
    kSoundSizeBox,
    kSoundSizeLabel,
    kLoopStartBox,
    kLoopStartLabel,
    kLoopEndBox,
    kLoopEndLabel,
    kLoopedBox,
    kLoopedLabel,
    kVolumeBox,
    kVolumeLabel,
    kStoredList,
    kStoredLabel,
    kRateList,
    kRateLabel,
    kChannelsList,
    kChannelsLabel,
    kResolutionList,
    kResolutionLabel,
    kActualSizeBox,
    kActualSizeLabel,
    kInsertSettingsButton,
    kReplaceButton,
    kPlayButton,
    kAutoUpdateFrame,
    kAutoUpdateBox,
    kNoteFrame,
    kNoteLabel,
    kWaveformFrame,
    kWaveform,
    kLoopButton,
    kExportAllButton,
    kImportAllButton,
    kWaveInfoLabel,
    kCompareLabel,
    kHelpFrame,
    kHelpLine1,
    kHelpLine2,
    kHelpLine3,
    kHelpLine4,
    kInfoPicture,
    kBanner,
    kVersionLabel,
    kThanksLabel,
    kBackupsButton,
    kInstallationLabel,
    kLanguageLabel,
    kLanguageList,
    kModsButton,
};

} // namespace main_window

namespace chooser {

inline constexpr Control kWindow{"frmfiles", "gw::ui::FileChooser", "F1RS"};
inline constexpr Control kFileNameBox{"txtFileName", "QLineEdit", ""};
inline constexpr Control kFileList{"File1", "gw::ui::FileListBox", ""};
inline constexpr Control kFolderList{"Dir1", "gw::ui::DirListBox", ""};
inline constexpr Control kDriveList{"Drive1", "gw::ui::DriveListBox", ""};
inline constexpr Control kOpenButton{"cmd1", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "&OPEN")};
// Five windows use this same source: chooser, make_mod, mod_install, sound_import and lock_wait.
// They share one translation, so the accelerator letter a translation chooses for it has to be
// free in the five of them.
inline constexpr Control kCancelButton{"Command2", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&CANCEL")};
inline constexpr Control kPreview{"imgPreview", "gw::ui::PictureBox", ""};
inline constexpr Control kDetailsFrame{"fraDetails", "gw::ui::WaveDetailsBox",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "Details")};
// "lblSndRate" is a label without a caption here, while main_window's "lblSndRateCaption" is the
// describing label beside a drop-down list. A search for one does not find the other. Words the
// window writes into this label are not recorded by markCaption.
inline constexpr Control kRateValue{"lblSndRate", "QLabel", ""};
inline constexpr Control kChannelsValue{"lblSndChan", "QLabel", ""};
inline constexpr Control kResolutionValue{"lblSndReso", "QLabel", ""};
inline constexpr Control kSizeValue{"lblSndSize", "QLabel", ""};
inline constexpr Control kVerdictValue{"lblStatus", "QLabel", ""};
inline constexpr Control kCompareValue{"lblSndCompare", "QLabel", ""};
inline constexpr Control kCarSetProgress{"speCarset", "QFrame", ""};
// The conversion panel of the picture modes: the highlighted file beside what its slot gets.
inline constexpr Control kConvertFrame{"fraConvert", "gw::ui::ConversionPreview",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "Picture for the game")};
// The original and the converted picture have three parallel entries: a label with a fixed
// caption, a picture box, and a facts label without a caption. The fixed labels follow the
// language through the table; text in the facts labels does not.
inline constexpr Control kOriginalCaption{"lblOriginal", "QLabel",
                                          QT_TRANSLATE_NOOP("gw::ui::names", "Original")};
inline constexpr Control kOriginalPicture{"picOriginal", "gw::ui::PictureBox", ""};
inline constexpr Control kOriginalFacts{"lblOriginalFacts", "QLabel", ""};
inline constexpr Control kConvertedCaption{"lblConverted", "QLabel",
                                           QT_TRANSLATE_NOOP("gw::ui::names", "In the game")};
inline constexpr Control kConvertedPicture{"picConverted", "gw::ui::PictureBox", ""};
inline constexpr Control kConvertedFacts{"lblConvertedFacts", "QLabel", ""};
inline constexpr Control kConvertStatus{
    "lblConvertStatus", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "Highlight a picture to see it as the game will get it")};
// Qt keeps radio buttons exclusive among children of the same parent. This option and
// kStretchOption therefore need a common parent, or a button group, for one to clear the other.
inline constexpr Control kKeepAspectOption{
    "optKeepAspect", "QRadioButton", QT_TRANSLATE_NOOP("gw::ui::names", "&Keep aspect ratio")};
inline constexpr Control kStretchOption{"optStretch", "QRadioButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "&Stretch to fill")};
inline constexpr Control kDitherBox{"chkDither", "QCheckBox",
                                    QT_TRANSLATE_NOOP("gw::ui::names", "&Dither")};
inline constexpr Control kTransparentFacts{"lblTransparentFacts", "QLabel", ""};
// H is the accelerator here, as C belongs to CANCEL. With O, K, S, D and Z the letters of this
// window's captions are distinct, which a new caption has to preserve: when two visible controls
// share a letter, Qt treats the shortcut as ambiguous.
inline constexpr Control kCheckerBox{
    "chkChecker", "QCheckBox", QT_TRANSLATE_NOOP("gw::ui::names", "C&heckerboard for transparent")};
inline constexpr Control kActualSizeBox{"chkActualSize", "QCheckBox",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "Actual si&ze (1:1)")};

// Lists the window itself as well as its children. Code that looks the entries up with a search
// below the window has to treat kWindow apart, since findChild does not return the object it is
// called on.
inline constexpr std::array kAll{
    kWindow,           kFileNameBox,      kFileList,         kFolderList,      kDriveList,
    kOpenButton,       kCancelButton,     kPreview,          kDetailsFrame,    kRateValue,
    kChannelsValue,    kResolutionValue,  kSizeValue,        kVerdictValue,    kCompareValue,
    kCarSetProgress,   kConvertFrame,     kOriginalCaption,  kOriginalPicture, kOriginalFacts,
    kConvertedCaption, kConvertedPicture, kConvertedFacts,   kConvertStatus,   kKeepAspectOption,
    kStretchOption,    kDitherBox,        kTransparentFacts, kCheckerBox,      kActualSizeBox};

} // namespace chooser

namespace splash {

inline constexpr Control kWindow{"frmSplash", "gw::ui::SplashWindow", ""};
inline constexpr Control kBackground{"picSplash", "gw::ui::PictureBox", ""};
inline constexpr Control kLoadingLabel{"lblLoading", "QLabel",
                                       QT_TRANSLATE_NOOP("gw::ui::names", " Loading.....")};
// Both placeholders are filled after translation, so a translation may swap their order but has to
// keep the braces and the English words inside. With "2.0" for the version, the text starts
// "Version 2.0", then come two spaces and the month.
inline constexpr Control kVersionLabel{
    "lblVersion", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "Version {version}  {release month}")};

inline constexpr std::array kAll{kWindow, kBackground, kLoadingLabel, kVersionLabel};

} // namespace splash

namespace installations {

// The start-up window that lists the installations found, when there are several.
inline constexpr Control kWindow{
    "frmInstallations", "gw::ui::InstallationListWindow",
    QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk - Choose the installation")};
inline constexpr Control kIntroLabel{
    "lblInstallations", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "Installations of F1RS found. Choose the one to work on:")};
inline constexpr Control kChosenBeforeLabel{"lblChosenBefore", "QLabel", ""};
inline constexpr Control kList{"lstInstallations", "QTreeWidget", ""};
inline constexpr Control kOpenButton{"cmdOpenInstallation", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "&Open")};
// The letters in this window are O, F and Q: F is marked here, as O is kOpenButton's.
inline constexpr Control kOtherFolderButton{"cmdOtherPrefix", "QPushButton",
                                            QT_TRANSLATE_NOOP("gw::ui::names", "Other &Folder...")};
inline constexpr Control kQuitButton{"cmdQuit", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "&Quit")};

inline constexpr std::array kAll{kWindow,     kIntroLabel,        kChosenBeforeLabel, kList,
                                 kOpenButton, kOtherFolderButton, kQuitButton};

// The start-up window when no installation was found: the places looked at, and the folder
// choice as the next step.
inline constexpr Control kNoneWindow{
    "frmNoInstallation", "gw::ui::NoInstallationWindow",
    QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk - F1RS not found")};
inline constexpr Control kNoneLabel{
    "lblNoInstallation", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk could not find F1RS in any Wine prefix.")};
inline constexpr Control kNoneNextLabel{
    "lblNoInstallationNext", "QLabel",
    QT_TRANSLATE_NOOP(
        "gw::ui::names",
        "If the game is installed, choose the folder of its Wine prefix (the folder that holds "
        "drive_c). Gridwerk remembers it for its next start.")};
inline constexpr Control kNoneChosenBeforeLabel{"lblNoneChosenBefore", "QLabel", ""};
inline constexpr Control kPlacesLabel{"lblPlacesLooked", "QLabel",
                                      QT_TRANSLATE_NOOP("gw::ui::names", "Places looked at:")};
inline constexpr Control kPlacesList{"lstPlacesLooked", "QTreeWidget", ""};
inline constexpr Control kChooseFolderButton{
    "cmdChoosePrefix", "QPushButton", QT_TRANSLATE_NOOP("gw::ui::names", "&Choose Folder...")};
// The same source as kQuitButton, hence the same translation and accelerator in both start-up
// windows. In this one the letter has to differ from kChooseFolderButton's, in the other from
// those of kOpenButton and kOtherFolderButton.
inline constexpr Control kNoneQuitButton{"cmdQuitNone", "QPushButton",
                                         QT_TRANSLATE_NOOP("gw::ui::names", "&Quit")};

// This namespace describes two windows, so it has two arrays, and a check per window has to pair
// the right one with its window. kFolderDialog, declared next, is in neither, so code that walks
// the arrays does not meet it.
inline constexpr std::array kNoneAll{
    kNoneWindow,  kNoneLabel,  kNoneNextLabel,      kNoneChosenBeforeLabel,
    kPlacesLabel, kPlacesList, kChooseFolderButton, kNoneQuitButton};

// The folder dialog for a prefix of the player's choice.
inline constexpr Control kFolderDialog{
    "dlgPrefixFolder", "QFileDialog",
    QT_TRANSLATE_NOOP("gw::ui::names", "Choose the Wine prefix that holds F1RS")};

} // namespace installations

namespace backups {

// The game's originals kept before the editor's first change of each, their states, and the
// restore of one, several or all (opened from the INFO tab).
inline constexpr Control kWindow{
    "frmBackups", "gw::ui::BackupsWindow",
    QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk - Backups of the game's originals")};
// The text names RESTORE and RESTORE ALL, which are translated separately through the button
// entries below. A translation has to use the same words in both places, or the instructions point
// at buttons that are not there.
inline constexpr Control kIntroLabel{
    "lblBackups", "QLabel",
    QT_TRANSLATE_NOOP(
        "gw::ui::names",
        "Before the editor first changes a file of the game, it keeps the file's original. Choose "
        "the originals to put back and press RESTORE, or put every one back with RESTORE ALL.")};
inline constexpr Control kFolderLabel{"lblBackupsFolder", "QLabel", ""};
inline constexpr Control kList{"lstBackups", "QTreeWidget", ""};
inline constexpr Control kStatusLabel{"lblBackupsStatus", "QLabel", ""};
inline constexpr Control kRestoreButton{"cmdRestore", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "&RESTORE")};
// A is marked, as R belongs to kRestoreButton. V, F and C complete the window's letters.
inline constexpr Control kRestoreAllButton{"cmdRestoreAll", "QPushButton",
                                           QT_TRANSLATE_NOOP("gw::ui::names", "RESTORE &ALL")};
inline constexpr Control kVerifyButton{"cmdVerify", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&VERIFY")};
inline constexpr Control kRefreshButton{"cmdRefresh", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "RE&FRESH")};
inline constexpr Control kCloseButton{"cmdCloseBackups", "QPushButton",
                                      QT_TRANSLATE_NOOP("gw::ui::names", "&CLOSE")};

inline constexpr std::array kAll{kWindow,        kIntroLabel,    kFolderLabel,      kList,
                                 kStatusLabel,   kRestoreButton, kRestoreAllButton, kVerifyButton,
                                 kRefreshButton, kCloseButton};

} // namespace backups

// The mod packages installed in the game, with what each owns (opened from the INFO tab).
namespace mods {
inline constexpr Control kWindow{"frmMods", "gw::ui::ModsWindow",
                                 QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk - Mods")};
inline constexpr Control kIntroLabel{
    "lblMods", "QLabel",
    QT_TRANSLATE_NOOP(
        "gw::ui::names",
        "A mod is one file of car paints, circuits, sounds and sound options that installs in one "
        "action, the game's originals kept first, and is removed again in one.")};
inline constexpr Control kList{"lstMods", "QTreeWidget", ""};
inline constexpr Control kStatusLabel{"lblModsStatus", "QLabel", ""};
// The dots make this a different source from mod_install's "&INSTALL", so the two need a
// translation each. Reduced by spoken(), both read "INSTALL".
inline constexpr Control kInstallButton{"cmdInstallMod", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "&INSTALL...")};
inline constexpr Control kRemoveButton{"cmdRemoveMod", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&REMOVE")};
inline constexpr Control kMakeButton{"cmdMakeMod", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "&MAKE MOD...")};
inline constexpr Control kCloseButton{"cmdCloseMods", "QPushButton",
                                      QT_TRANSLATE_NOOP("gw::ui::names", "&CLOSE")};
inline constexpr std::array kAll{kWindow,        kIntroLabel,   kList,       kStatusLabel,
                                 kInstallButton, kRemoveButton, kMakeButton, kCloseButton};
} // namespace mods

// MAKE MOD...: what the editor changed, ticked to go into the mod, and the mod's metadata.
namespace make_mod {
inline constexpr Control kWindow{"frmMakeMod", "gw::ui::MakeModDialog",
                                 QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk - Make a mod")};
// In a label, "&" lets the letter move the focus to the label's buddy, which Qt supports for plain
// text. makeLabel sets plain text but no buddy, so a label built with it needs a setBuddy call
// from the window, and so do the other labels with "&" below.
inline constexpr Control kChangesLabel{
    "lblModChanges", "QLabel",
    QT_TRANSLATE_NOOP("gw::ui::names", "&What the editor changed (ticked: in the mod):")};
inline constexpr Control kChangesList{"lstModChanges", "QListWidget", ""};
inline constexpr Control kNameLabel{"lblModName", "QLabel",
                                    QT_TRANSLATE_NOOP("gw::ui::names", "&Name:")};
inline constexpr Control kNameBox{"txtModName", "QLineEdit", ""};
inline constexpr Control kIdLabel{"lblModId", "QLabel", QT_TRANSLATE_NOOP("gw::ui::names", "I&d:")};
inline constexpr Control kIdBox{"txtModId", "QLineEdit", ""};
// Holds no placeholder, so the program's version is not filled in. Constants of this name exist in
// main_window and splash too, where the objectName is "lblVersion".
inline constexpr Control kVersionLabel{"lblModVersion", "QLabel",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&Version:")};
inline constexpr Control kVersionBox{"txtModVersion", "QLineEdit", ""};
inline constexpr Control kAuthorLabel{"lblModAuthor", "QLabel",
                                      QT_TRANSLATE_NOOP("gw::ui::names", "&Author:")};
inline constexpr Control kAuthorBox{"txtModAuthor", "QLineEdit", ""};
inline constexpr Control kDescriptionLabel{"lblModDescription", "QLabel",
                                           QT_TRANSLATE_NOOP("gw::ui::names", "D&escription:")};
inline constexpr Control kDescriptionBox{"txtModDescription", "QLineEdit", ""};
inline constexpr Control kLicenceLabel{"lblModLicence", "QLabel",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&Licence:")};
inline constexpr Control kLicenceBox{"txtModLicence", "QLineEdit", ""};
// G is marked, as W, E, P and A are taken by other captions in this dialog. Its letters are W, N,
// D, V, A, E, L, G, P, S and C, which leaves B as the one free letter in "Web page".
inline constexpr Control kUrlLabel{"lblModUrl", "QLabel",
                                   QT_TRANSLATE_NOOP("gw::ui::names", "Web pa&ge:")};
inline constexpr Control kUrlBox{"txtModUrl", "QLineEdit", ""};
inline constexpr Control kPreviewLabel{"lblModPreview", "QLabel",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&Preview picture:")};
inline constexpr Control kPreviewList{"cboModPreview", "gw::ui::DropDownList", ""};
inline constexpr Control kPreviewPicture{"picModPreview", "gw::ui::PictureBox", ""};
inline constexpr Control kStatusLabel{"lblMakeModStatus", "QLabel", ""};
inline constexpr Control kSaveButton{"cmdSaveMod", "QPushButton",
                                     QT_TRANSLATE_NOOP("gw::ui::names", "&SAVE MOD...")};
inline constexpr Control kCancelButton{"cmdMakeModCancel", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&CANCEL")};
inline constexpr std::array kAll{
    kWindow,         kChangesLabel,   kChangesList, kNameLabel,   kNameBox,     kIdLabel,
    kIdBox,          kVersionLabel,   kVersionBox,  kAuthorLabel, kAuthorBox,   kDescriptionLabel,
    kDescriptionBox, kLicenceLabel,   kLicenceBox,  kUrlLabel,    kUrlBox,      kPreviewLabel,
    kPreviewList,    kPreviewPicture, kStatusLabel, kSaveButton,  kCancelButton};
} // namespace make_mod

// The preview of an installation (a mod, or a car set): what it changes, and whose it was,
// before anything is written.
namespace mod_install {
inline constexpr Control kWindow{"frmModInstall", "gw::ui::ModInstallPreview",
                                 QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk - Install")};
inline constexpr Control kTitleLabel{"lblInstallTitle", "QLabel", ""};
inline constexpr Control kFactsLabel{"lblInstallFacts", "QLabel", ""};
inline constexpr Control kPicture{"picInstallPreview", "gw::ui::PictureBox", ""};
// Column headings of a QTableWidget are not captions of this table, and replaceCaption does not
// reach them. The window has to supply them and set them again if they should follow the language.
inline constexpr Control kTable{"grdInstall", "QTableWidget", ""};
inline constexpr Control kConflictLabel{"lblInstallConflict", "QLabel", ""};
inline constexpr Control kReplaceBox{
    "chkInstallReplace", "QCheckBox",
    QT_TRANSLATE_NOOP("gw::ui::names", "R&eplace what another mod put there")};
inline constexpr Control kInstallButton{"cmdInstall", "QPushButton",
                                        QT_TRANSLATE_NOOP("gw::ui::names", "&INSTALL")};
inline constexpr Control kCancelButton{"cmdInstallCancel", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&CANCEL")};
inline constexpr std::array kAll{kWindow,        kTitleLabel, kFactsLabel,    kPicture,     kTable,
                                 kConflictLabel, kReplaceBox, kInstallButton, kCancelButton};
} // namespace mod_install

// IMPORT ALL's preview of what would change, before anything is written.
namespace sound_import {
// Written without "&" or dots, so it is a different source from the button's "I&MPORT ALL..." in
// main_window. The two are translated apart, and a translation has to keep their words alike for
// the title to match the button.
inline constexpr Control kWindow{"frmSoundImport", "gw::ui::SoundImportDialog",
                                 QT_TRANSLATE_NOOP("gw::ui::names", "IMPORT ALL")};
inline constexpr Control kIntroLabel{"lblImportIntro", "QLabel", ""};
inline constexpr Control kTable{"grdImport", "QTableWidget", ""};
inline constexpr Control kImportButton{"cmdImportAll", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&IMPORT")};
inline constexpr Control kCancelButton{"cmdImportCancel", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&CANCEL")};
inline constexpr std::array kAll{kWindow, kIntroLabel, kTable, kImportButton, kCancelButton};
} // namespace sound_import

// The note of a wait for the installation while another program changes it.
namespace lock_wait {
inline constexpr Control kWindow{"frmLockWait", "gw::ui::LockWaitNote",
                                 QT_TRANSLATE_NOOP("gw::ui::names", "Gridwerk - Waiting")};
// The text is not in the table, so the window has to supply it. If the note can be open while the
// language changes, followText gives both the translation to show and the record that lets it
// follow.
inline constexpr Control kTextLabel{"lblLockWait", "QLabel", ""};
inline constexpr Control kCancelButton{"cmdCancelWait", "QPushButton",
                                       QT_TRANSLATE_NOOP("gw::ui::names", "&CANCEL")};
// Three entries, the window among them; a control added to the note has to be listed here too for
// code that walks the array to find it.
inline constexpr std::array kAll{kWindow, kTextLabel, kCancelButton};
} // namespace lock_wait

} // namespace gw::ui::names
