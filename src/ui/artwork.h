#pragma once
// The program's own pictures, drawn at run time: the splash background and the two pictures
// of the INFO tab.

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <future>
#include <memory>
#include <vector>

class QPainter;
class QThread;

namespace gw::ui {

/// The heading font: 12-point bold Verdana (or its look-alike), the INFO tab's heading. The
/// splash title is drawn with it too, enlarged, so that start-up sets up one font for both
/// (each font size costs fontconfig a search of its settings, about half a millisecond).
QFont headingFont();

QPixmap splashPicture(QSize size);
QPixmap infoPicture(QSize size);
QPixmap bannerPicture(QSize size);

/// Paint the INFO picture and the banner at `size` on `p` (from its origin), as infoPicture
/// and bannerPicture draw them, for a box that holds no picture between its paints.
void paintInfoPicture(QPainter& p, QSize size);
void paintBanner(QPainter& p, QSize size);

/// The INFO picture drawn ahead at `size` (see ArtworkInAdvance), once; a null image when
/// none was or it was taken.
QImage infoPictureDrawnAhead(QSize size);

/// The sizes the splash window and the INFO tab's picture have.
QSize splashPictureSize();
QSize infoPictureSize();

/// Draws the splash's background and the INFO picture at their sizes on helper threads while
/// it lives, so that start-up does not wait for them: splashPicture and infoPicture take them
/// from here when the size matches (waiting for them if they are not done yet), and draw for
/// themselves otherwise. The helpers are as many as help on the CPUs this process may use: two
/// from three CPUs on, one (the splash first) on two, none on one, where the pictures are drawn
/// in place. One at a time; the helpers are joined at the end of its life, so none outlives the
/// scope that made it. Needs the QGuiApplication. Never fails: a picture not drawn ahead is
/// drawn in place.
class ArtworkInAdvance {
  public:
    /// For the CPUs this process may use (QThread::idealThreadCount).
    ArtworkInAdvance();
    /// For `cpus` CPUs.
    explicit ArtworkInAdvance(int cpus);
    ~ArtworkInAdvance();
    ArtworkInAdvance(const ArtworkInAdvance&) = delete;
    ArtworkInAdvance& operator=(const ArtworkInAdvance&) = delete;

    /// The drawn background of that size, once; a null image if there is none (any more).
    QImage takeSplash(QSize size);
    QImage takeInfo(QSize size);

    /// How many helper threads draw.
    int helperCount() const noexcept;

  private:
    // One picture being drawn by a helper.
    struct Drawing {
        std::future<QImage> image;
        QImage take(QSize size);
    };

    Drawing splash_;
    Drawing info_;
    std::vector<std::unique_ptr<QThread>> helpers_;
};

} // namespace gw::ui
