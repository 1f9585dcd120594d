// Builds one part of the picture view: the part's artwork, the veil with its constellation, the
// play badge with its shake and the progress label, all stretched over the part's rectangle.
#pragma once

namespace engine {
class Node;
}

namespace game {

class PicturePartElement;

// Makes a "PicturePartElement" under `parent`; the picture view sizes and places it.
PicturePartElement* BuildPicturePartElement(engine::Node& parent);

}  // namespace game
