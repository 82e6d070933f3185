#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"
#include "platform/Files.h"

#include <functional>

namespace tess {

/// Takes photos of the screen. On a phone a shot waits in a temporary file until it is saved to the album; on the
/// desktop it goes straight into the data folder.
class CaptureScreenUtils : public Component {
public:
    /// Is given the new file, or nothing if it could not be written.
    using SaveAction = std::function<void(const std::optional<Path>&)>;

    struct Shot {
        Bitmap picture;
        /// Whether a file holds it.
        bool isWritten = false;
    };

    /// The phone's shot, in place of any that has not been saved.
    Shot captureScreen();
    /// Reads that shot back, and hands over its picture and the time. Without one, neither action is called.
    void loadImg(const std::function<void(Bitmap)>& showPicture,
                 const std::function<void(const std::string&)>& showTime) const;
    /// Moves that shot to the album. Without one, nothing happens and the action is not called.
    void save(SaveAction action);

    /// The desktop's shot: a PNG named after the date and time.
    static Shot shoot();

    /// The camera's folder in the shared storage, which is where "Android" lies, or else the data folder itself.
    static Path albumFolder(const Path& dataFolder);
    /// "2026_03_04_05_06_07"
    static std::string GetCurTimeStr();
    /// "2026/3/4"
    static std::string GetCurTime();

private:
    Routine saveSoon(SaveAction action);

    Path screenshotPath;
};

} // namespace tess
