#pragma once
namespace eng {
class Scene;
}
/// "ArtGallery": every model of the game lined up under a camera and the jungle light,
/// animated (a crocodile walking with its jaw opening and closing, one swimming, one dead).
void BuildArtGalleryScene(eng::Scene& scene);
