#include "driver/Driver.h"
#include "media/ImageElement.h"
#include "media/PictureLoading.h"

namespace driver {
namespace {

const Command picture("picture", "ADDRESS|KEY: load it as a picture that is kept; its width, or 0",
                      [](Call& call) -> engine::Routine {
                          ImageElement element;
                          bool isOver = false;
                          PictureLoading::LoadImageUrl(call.Text(0), &element, false, &element,
                                                       [&](bool, const QString&) { isOver = true; });
                          while (!isOver) co_await engine::NextFrame();
                          call.result = element.Texture().width();
                      });

}  // namespace
}  // namespace driver
