/*
 * Reads a folder, shows its files and the folders above them in a modal dialog, and closes that
 * dialog by itself after the file list's first paint. openMinimalChooser sorts the names before it
 * creates a widget, fills both lists, then puts an event filter on the file list and enters the
 * dialog's event loop. The filter queues the rejection that ends the loop, so the call returns
 * without user input.
 */
#include "minimal_chooser_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>
#include <dirent.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace gw::bench {

namespace {

// Ends the dialog once the watched list has painted its rows.
class EndAfterPaint : public QObject {
  public:
    explicit EndAfterPaint(QDialog& dialog) : dialog_(dialog) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // After the paint has been delivered, as the chooser's measurement ends.
            QTimer::singleShot(0, &dialog_, &QDialog::reject);
        }
        // False passes the event on, so the viewport still paints its rows.
        return false;
    }

  private:
    QDialog& dialog_;
    bool painted_ = false;
};

} // namespace

std::vector<std::string> sortedFileNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        throw std::runtime_error("cannot list " + dir.string());
    while (const dirent* e = ::readdir(d))
        if (e->d_type == DT_REG)
            names.emplace_back(e->d_name);
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

int openMinimalChooser(const std::filesystem::path& dir) {
    const std::vector<std::string> names = sortedFileNames(dir);
    QStringList files;
    files.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& n : names)
        files.push_back(QString::fromStdString(n));

    QDialog dialog;
    dialog.setWindowTitle("Open");
    auto* layout = new QHBoxLayout(&dialog);
    auto* fileList = new QListView(&dialog);
    fileList->setUniformItemSizes(true);
    auto* model = new QStringListModel(files, fileList);
    fileList->setModel(model);
    auto* folderList = new QListWidget(&dialog);
    folderList->setUniformItemSizes(true);
    // The folders from the root down to this one, indented, as the chooser lists them.
    std::filesystem::path walk = dir.root_path();
    folderList->addItem(QString::fromStdString(walk.string()));
    int depth = 1;
    for (const std::filesystem::path& part : dir.relative_path()) {
        folderList->addItem(QString(depth * 2, ' ') + QString::fromStdString(part.string()));
        ++depth;
    }
    // depth has counted the root too: for /home/user it ends at 3, and row 2, user, is selected.
    folderList->setCurrentRow(depth - 1);
    layout->addWidget(fileList);
    layout->addWidget(folderList);

    EndAfterPaint end(dialog);
    // The rows are painted on the viewport, not on the view itself. The filter must be in place
    // before exec() shows the dialog, or the first paint could be missed.
    fileList->viewport()->installEventFilter(&end);
    dialog.exec();
    return static_cast<int>(model->rowCount());
}

} // namespace gw::bench
