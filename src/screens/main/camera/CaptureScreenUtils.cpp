/*
 * Writes what the renderer shows into image files, by two separate routes. captureScreen leaves a
 * JPEG at a fixed path and remembers that path in screenshotPath, from which loadImg and save
 * later work. save only starts saveSoon, which waits, encodes the picture again into the album and
 * deletes the temporary file once the copy is written. shoot writes a PNG and does not touch that
 * state.
 */
#include "screens/main/camera/CaptureScreenUtils.h"

#include "engine/render/RenderSystem.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "screens/main/camera/QFileOperation.h"
#include "services/device/PlatformHelper.h"

#include <fmt/chrono.h>

namespace tess {
namespace {

constexpr float kSaveDelay = 0.1F;
/// The shot is encoded once more on its way to the album, so this one should lose little.
constexpr int kTemporaryQuality = 95;

// gmtime adds no time-zone offset, so the fields read exactly what the platform's clock counts
// from its epoch.
std::tm wallClock() {
    const auto sinceEpoch = platform().clock().now().time_since_epoch();
    return fmt::gmtime(static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(sinceEpoch).count()));
}

std::optional<Path> copyToAlbum(const Path& shot) {
    const Path file = CaptureScreenUtils::albumFolder(platform().dataFolder()) / "Oskerdell" /
                      (CaptureScreenUtils::GetCurTimeStr() + ".jpg");
    const std::optional<Bitmap> picture = QFileOperation::ReadTexture2D(shot);
    log::info("读取图片");
    log::info("路径：{}", file.string());
    if (!picture || !QFileOperation::WriteBytes(file, picture->encodeJpeg()))
        return std::nullopt;
    log::info("写入相册 {}", file.string());
    // The scan comes after the write, since it is handed the finished file.
    PlatformHelper::scanFile(file);
    log::info("刷新相册");
    return file;
}

} // namespace

TESS_COMPONENT(CaptureScreenUtils);

CaptureScreenUtils::Shot CaptureScreenUtils::captureScreen() {
    screenshotPath = platform().dataFolder() / "Screenshot.jpg";
    // The earlier shot goes first, so that a failed write cannot leave an old picture to be loaded
    // or saved as the new one.
    QFileOperation::DeleteFile(screenshotPath);
    Shot shot{renderSystem().capture()};
    shot.isWritten = QFileOperation::WriteBytes(screenshotPath, shot.picture.encodeJpeg(kTemporaryQuality));
    log::info("截图啦！！！");
    return shot;
}

void CaptureScreenUtils::loadImg(const std::function<void(Bitmap)>& showPicture,
                                 const std::function<void(const std::string&)>& showTime) const {
    std::optional<Bitmap> picture = QFileOperation::ReadTexture2D(screenshotPath);
    if (!picture)
        return;
    showPicture(std::move(*picture));
    showTime(GetCurTimeStr());
    log::info("显示！！！！！！");
}

void CaptureScreenUtils::save(SaveAction action) {
    if (!screenshotPath.empty())
        startRoutine(saveSoon(std::move(action)));
}

Routine CaptureScreenUtils::saveSoon(SaveAction action) {
    // The path is read after the wait, so a shot taken meanwhile is the one that gets saved.
    co_await seconds(kSaveDelay);
    const std::optional<Path> file = copyToAlbum(screenshotPath);
    if (file) {
        // Emptying the path makes further calls to save do nothing until the next capture. After a
        // failed copy the path and file stay, so saving can be tried again.
        QFileOperation::DeleteFile(std::exchange(screenshotPath, {}));
        log::info("保存成功啦！！！");
    }
    action(file);
}

CaptureScreenUtils::Shot CaptureScreenUtils::shoot() {
    const Path file = platform().dataFolder() / fmt::format("{:%m-%d-%Y-%H-%M-%S}.png", wallClock());
    Shot shot{renderSystem().capture()};
    shot.isWritten = QFileOperation::WriteBytes(file, shot.picture.encodePng());
    log::info("file:{}", file.string());
    return shot;
}

// Copies the path part by part up to "Android": "/storage/emulated/0/Android/data/app/files" gives
// "/storage/emulated/0/DCIM/Camera".
Path CaptureScreenUtils::albumFolder(const Path& dataFolder) {
    Path storage;
    for (const Path& part : dataFolder) {
        if (part == "Android")
            break;
        storage /= part;
    }
    return storage / "DCIM" / "Camera";
}

std::string CaptureScreenUtils::GetCurTimeStr() {
    return fmt::format("{:%Y_%m_%d_%H_%M_%S}", wallClock());
}

std::string CaptureScreenUtils::GetCurTime() {
    const std::tm now = wallClock();
    // tm_mon counts from 0, hence the 1. Neither month nor day is padded.
    return fmt::format("{:%Y}/{}/{}", now, now.tm_mon + 1, now.tm_mday);
}

} // namespace tess
