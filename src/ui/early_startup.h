#pragma once
// The start-up's steps that need no window, taken before the main window is built so that
// the car pictures' extraction runs while the splash and the tabs are built: "find the game"
// with the repairs of what a crash cut short, then the start of "extract the cars". The main
// window's load() takes the other steps in their order and the extraction's result at its
// own step.

#include <exception>
#include <memory>

namespace gw {
class CarExtraction;
} // namespace gw

namespace gw::ui {

class EditorContext;

class EarlyStartup {
  public:
    /// Before the splash is built: finds the game (CarDir from Ubi.ini, into the state) and,
    /// when nothing waits to be repaired (no write nor mod change noted as cut short or under
    /// way), starts the extraction at once. When the game is not found nothing else is done
    /// and the lookup's failure waits for rethrowLocationFailure(). Never throws; no message.
    explicit EarlyStartup(EditorContext& context);
    /// Once the splash is shown, when the extraction waited for them: puts back the record
    /// writes and finishes backwards a mod's change that a crash cut short (or waits for the
    /// other program's change under way), each telling its outcome in a box and the start
    /// going on; then starts the extraction, which reads the archive they may have put back.
    /// Nothing when the game was not found or the extraction has started. Never throws.
    void repairAndStart();
    /// An extraction whose step never came (an earlier step failed) is waited for.
    ~EarlyStartup();
    EarlyStartup(const EarlyStartup&) = delete;
    EarlyStartup& operator=(const EarlyStartup&) = delete;

    /// Throws the lookup's Failure when the game was not found; else returns.
    void rethrowLocationFailure() const;

    /// The extraction started; null when the game was not found.
    gw::CarExtraction* extraction() { return extraction_.get(); }

  private:
    EditorContext& ctx_;
    std::exception_ptr locationFailure_;
    std::unique_ptr<gw::CarExtraction> extraction_;
};

} // namespace gw::ui
