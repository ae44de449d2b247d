// Pictures of a look drawn by the puppet painter, for content that names a picture: a fighter's face, portrait
// and cut-in come from the same look as the fighter, drawn larger. A file "NAME.puppet.yaml" stands where a
// "NAME.png" would:
//
//   look: Roles/Ichigo/look     # the look, as a resource path
//   pose: portrait              # a pose of the look or of the shared library (default "portrait")
//   scale: 1.7                  # pixels per puppet unit
//   crop: [62, 62, 2, 0]        # half width, half height, offset x and y of a window round the head; no crop
//                               # keeps the whole figure
//
// The picture is painted on the puppet workers and arrives in the sprite a moment after it is loaded. A run that
// draws nothing paints nothing: the sprite stays empty.
#include <yaml-cpp/yaml.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/puppet/look.h"
#include "engine/puppet/painter.h"
#include "engine/puppet/pose.h"
#include "engine/puppet/puppet_frames.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace rift::puppet {
namespace {

struct PictureRequest {
  std::shared_ptr<const Look> look;
  std::shared_ptr<const PoseLibrary> poses;
  std::string pose = "portrait";
  double scale = 1;
  std::optional<Crop> crop;
};

std::shared_ptr<void> Decode(const std::string& file) {
  auto request = std::make_shared<PictureRequest>();
  try {
    YAML::Node root = YAML::LoadFile(file);
    std::string look = root["look"].as<std::string>("");
    std::vector<std::string> errors;
    request->look = LoadLookFile(Resources::Root() + "/" + look + ".yaml", &errors);
    if (!request->look) {
      Log::Error("{}: 找不到外观 {} {}", Resources::RelativeFile(file), look, errors.empty() ? "" : errors[0]);
      return nullptr;
    }
    auto poses = std::make_shared<PoseLibrary>();
    poses->LoadFolder(Resources::Root() + "/Poses");
    request->poses = std::move(poses);
    request->pose = root["pose"].as<std::string>(request->pose);
    request->scale = root["scale"].as<double>(request->scale);
    if (YAML::Node crop = root["crop"]; crop && crop.IsSequence() && crop.size() == 4) {
      request->crop = Crop{.halfWidth = crop[0].as<double>(),
                           .halfHeight = crop[1].as<double>(),
                           .offsetX = crop[2].as<double>(),
                           .offsetY = crop[3].as<double>()};
    }
  } catch (const YAML::Exception& e) {
    Log::Error("{}:{}: {}", Resources::RelativeFile(file), e.mark.line + 1, e.msg);
    return nullptr;
  }
  if (!FindPose(*request->look, *request->poses, request->pose)) {
    Log::Error("{}: 外观中没有姿势 {}", Resources::RelativeFile(file), request->pose);
    return nullptr;
  }
  return request;
}

std::shared_ptr<Resource> Finish(std::shared_ptr<void> decoded, const std::string&) {
  if (!decoded) return nullptr;
  auto& request = *std::static_pointer_cast<PictureRequest>(decoded);
  PuppetFrames frames({.look = request.look, .poses = request.poses});
  std::shared_ptr<Sprite> sprite;
  if (request.crop) {
    sprite = frames.Portrait(request.scale, *request.crop, request.pose);
  } else if (frames.drawing()) {
    const Pose* pose = FindPose(*request.look, *request.poses, request.pose);
    sprite = PuppetCache::Shared().Request(
        {.key = request.look->id + "|" + request.pose + "|whole|" + std::to_string(request.scale),
         .look = request.look,
         .pose = *pose,
         .paint = {.scale = request.scale},
         .kept = false});
  }
  return sprite ? sprite : std::make_shared<Sprite>();
}

const bool registered [[maybe_unused]] = [] {
  Resources::RegisterLoader(Resources::Loader{.type = typeid(Sprite),
                                              .extensions = {".puppet.yaml"},
                                              .decode = Decode,
                                              .finish = Finish,
                                              .releaseWithScene = true});
  return true;
}();

}  // namespace
}  // namespace rift::puppet
