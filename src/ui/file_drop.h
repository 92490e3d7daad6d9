#pragma once
// A file dropped on a control from a file manager (text/uri-list): one local file of the
// kinds the control takes is handed on; several files, a folder, a file that is not there,
// one of another kind or a remote address are refused with a message that says why, and
// nothing happens.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <variant>

class QMimeData;
class QWidget;

namespace gw::ui {

/// Why a drop was refused: the message shown.
struct DropRefusal {
    QString message;
};

/// What the dropped data come to for a control taking files that match `pattern` ("*.wav",
/// several separated by ";"), described to the user as `kinds` ("BMP, PNG or JPEG pictures").
std::variant<std::filesystem::path, DropRefusal>
droppedFile(const QMimeData& data, const QString& pattern, const QString& kinds);

class FileDrop : public QObject {
    Q_OBJECT
  public:
    /// Makes `target` take drops; `accepted` gets the one file of a drop that is not refused.
    FileDrop(QWidget* target, QString pattern, QString kinds,
             std::function<void(const std::filesystem::path&)> accepted);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* target_;
    QString pattern_;
    QString kinds_;
    std::function<void(const std::filesystem::path&)> accepted_;
};

} // namespace gw::ui
