/*
 * Checks the rules by which EditorState changes: game paths are set once and derived from the car
 * folder, selections are independent of each other, and sound rows are bounds-checked. The tests
 * go through its setters and then read the state back, also after a refused call, which must leave
 * it unchanged.
 */
#include "platform/failure.h"
#include "state/editor_state.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(EditorState, FindingTheGameDerivesEveryPathFromCarDir) {
    EditorState s;
    EXPECT_EQ(s.gamePaths().CarDir, "");
    s.foundGame("D:\\Jeux\\F1RS\\f1datab\\voitures\\");
    EXPECT_EQ(s.gamePaths().CarDir, "D:\\Jeux\\F1RS\\f1datab\\voitures\\");
    // The parent of the car folder, with its trailing separator kept, whereas CircuitsDir has
    // none. The ini path starts one level higher still.
    EXPECT_EQ(s.gamePaths().DataDir, "D:\\Jeux\\F1RS\\f1datab\\");
    EXPECT_EQ(s.gamePaths().CircuitsDir, "D:\\Jeux\\F1RS\\f1datab\\Circuits");
    EXPECT_EQ(s.gamePaths().SoundIniPath, "D:\\Jeux\\F1RS\\cpa\\dll\\Snd_cpa.ini");
}

TEST(EditorState, TheGameIsFoundOnce) {
    EditorState s;
    s.foundGame("C:\\F1RS\\f1datab\\voitures\\");
    s.foundGame("C:\\F1RS\\f1datab\\voitures\\"); // the same again changes nothing
    EXPECT_EQ(test::failureOf([&] { s.foundGame("D:\\Other\\f1datab\\voitures\\"); }).number(),
              err::InvalidArgument);
    EXPECT_EQ(s.gamePaths().CarDir, "C:\\F1RS\\f1datab\\voitures\\");
    EXPECT_EQ(s.gamePaths().DataDir, "C:\\F1RS\\f1datab\\");
}

TEST(EditorState, SelectionsChangeOnlyTheirOwnPart) {
    EditorState s;
    s.selectTeam(11, "car11.bmp");
    s.selectCircuit(16, "track16.bmp", "skylin16.bmp");
    s.chooseSlot(ImageSlot::Sky);
    s.rememberChooserTeam(4);
    // Replaces the car file that selectTeam stored but must leave the team at 11.
    s.selectCarFile("car03.bmp");
    const Selection& chosen = s.selection();
    EXPECT_EQ(chosen.TeamIndex, 11);
    EXPECT_EQ(chosen.CarFile, "car03.bmp");
    EXPECT_EQ(chosen.CircuitNumber, 16);
    EXPECT_EQ(chosen.TrackFile, "track16.bmp");
    EXPECT_EQ(chosen.SkyFile, "skylin16.bmp");
    EXPECT_EQ(chosen.ImageSlot, ImageSlot::Sky);
    EXPECT_EQ(chosen.ChooserTeamIndex, 4);
    EXPECT_EQ(s.gamePaths().CarDir, "");
    EXPECT_EQ(s.sounds(), SoundRows{});
}

TEST(EditorState, TheSoundTableHasARowPerBankSoundCountedFromZero) {
    EditorState s;
    // Neighbouring fields hold different values, so a mix-up between them would fail the
    // comparison.
    const SoundEntry first{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const SoundEntry last{9, 8, 7, 6, 5, 4, 3, 2, 1};
    s.setSound(0, first);
    s.setSound(static_cast<int>(kBankSoundCount) - 1, last);
    EXPECT_EQ(s.sounds().front(), first);
    EXPECT_EQ(s.sounds().back(), last);
    // The nearest index outside the table at either end: rows run from 0 to the count minus one.
    for (int bad : {-1, static_cast<int>(kBankSoundCount)})
        EXPECT_EQ(test::failureOf([&] { s.setSound(bad, last); }).number(), err::InvalidArgument)
            << bad;
    EXPECT_EQ(s.sounds().front(), first);
    EXPECT_EQ(s.sounds()[1], SoundEntry{});
}

} // namespace
} // namespace gw
