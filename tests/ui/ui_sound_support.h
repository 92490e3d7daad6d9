#pragma once
// Helpers of the SOUND tab's tests: the started editor on a sample installation, with the
// bank's records and the sound waves prepared byte by byte, and rows clicked with the mouse.

#include "install/sound_table.h"
#include "platform/le_bytes.h"
#include "state/editor_state.h"
#include "tests/ui/ui_fixture.h"
#include "ui/editor_context.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gw::uitest {

class SoundTabTest : public StartedUiTest {
  protected:
    /// The started editor on its SOUND tab, as the user sees it before using the tab.
    void SetUp() override {
        StartedUiTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m().tabs(mw::kTabs).setCurrentIndex(2);
        QApplication::setActiveWindow(&main());
    }

    /// The main window's controls.
    WindowDriver m() { return mainWindow(); }

    std::filesystem::path bank() const { return ressonDir() / "bnk_0.bnm"; }
    std::filesystem::path wave(int row) const {
        return ressonDir() / (std::string(SoundTable::names.at(row)) + ".wav");
    }
    static std::size_t at(int row, std::size_t field) {
        return SoundTable::recordOffset(row) + field;
    }

    void putI32(int row, std::size_t field, std::int32_t v) {
        auto b = test::readBytes(bank());
        le::putI32(b, at(row, field), v);
        test::writeBytes(bank(), b);
    }
    void putI16(int row, std::size_t field, std::int16_t v) {
        auto b = test::readBytes(bank());
        le::putI16(b, at(row, field), v);
        test::writeBytes(bank(), b);
    }
    void putU8(int row, std::size_t field, std::uint8_t v) {
        auto b = test::readBytes(bank());
        le::putU8(b, at(row, field), v);
        test::writeBytes(bank(), b);
    }
    std::int32_t i32(int row, std::size_t field) const {
        return le::i32(test::readBytes(bank()), at(row, field));
    }
    std::int16_t i16(int row, std::size_t field) const {
        return le::i16(test::readBytes(bank()), at(row, field));
    }
    std::uint8_t u8(int row, std::size_t field) const {
        return le::u8(test::readBytes(bank()), at(row, field));
    }

    /// The record's format fields in one go: stored, sampleRate, channels, bits.
    void putFormat(int row, std::int32_t stored, std::int32_t rate, std::int16_t channels,
                   std::int16_t bits) {
        putI32(row, soundfield::stored, stored);
        putI32(row, soundfield::sampleRate, rate);
        putI16(row, soundfield::channels, channels);
        putI16(row, soundfield::bits, bits);
    }

    /// A canonical PCM wave: 44-byte header with these facts, then `dataBytes` of sound.
    static std::vector<std::byte> waveBytes(std::int32_t rate, std::int16_t channels,
                                            std::int16_t bits, std::size_t dataBytes) {
        return test::waveFile(rate, channels, bits, dataBytes);
    }

    /// Clicks row `row` of lstSounds with the mouse, as the user does.
    void clickSound(int row) {
        QListWidget* list = &m().list(mw::kSoundList);
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    /// The texts of the nine shown fields and the actual size, in panel order.
    std::vector<std::string> shown() {
        WindowDriver w = m();
        auto t = [](const QString& s) { return s.toStdString(); };
        return {t(w.textBox(mw::kSoundSizeBox).text()),
                t(w.textBox(mw::kLoopStartBox).text()),
                t(w.textBox(mw::kLoopEndBox).text()),
                t(w.textBox(mw::kLoopedBox).text()),
                t(w.textBox(mw::kVolumeBox).text()),
                t(w.dropDown(mw::kStoredList).currentText()),
                t(w.dropDown(mw::kRateList).currentText()),
                t(w.dropDown(mw::kChannelsList).currentText()),
                t(w.dropDown(mw::kResolutionList).currentText()),
                t(w.textBox(mw::kActualSizeBox).text())};
    }

    static inline const QString kSoundMessage =
        "An Error has occured. Usually because the file you selected is not in the "
        "f1rs\\f1datab\\Resson\\ directory";
};

} // namespace gw::uitest
