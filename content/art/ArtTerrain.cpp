/*
 * Builds the land round a map's field as one height field centred on it and draws it without
 * shadows. The height at a point comes from its distance outside the field, which fades the
 * caller's shape in from the edge outward.
 */
#include "content/art/ArtTerrain.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtPlacement.h"
#include "engine/procedural/HeightField.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void ArtTerrain::Surround(engine::GameObject& ground, const std::string& name, const ArtField& field,
                          const std::function<float(float x, float z)>& shape,
                          const std::shared_ptr<engine::Material>& material) {
  // The field's second coordinate is z, so the default field gives x = 0, z = 29.
  const engine::Vector2 centre = (field.min + field.max) * 0.5f;
  engine::GameObject* land = ArtPlacement::Piece(ground, name, engine::Vector3(0));
  land->transform()->SetPosition({centre.x, 0, centre.y});
  ArtPlacement::Draw(*land,
                     ArtPlacement::Shared(*land, name,
                                          [&] {
                                            engine::HeightFieldSettings settings;
                                            settings.Size = {480, 480};
                                            settings.CellsX = settings.CellsZ = 90;
                                            settings.UnitsPerTile = 4;
                                            settings.Height = [&](float lx, float lz) {
                                              // The height field samples about its own centre,
                                              // while the field and `shape` use world metres.
                                              const float x = lx + centre.x, z = lz + centre.y;
                                              // How far the point lies outside the field along x,
                                              // and 0 inside: x = 62 with an edge at 50 gives 12.
                                              const float dx = std::max({field.min.x - x, x - field.max.x, 0.0f});
                                              const float dz = std::max({field.min.y - z, z - field.max.y, 0.0f});
                                              // Squared below, so the land leaves the edge level:
                                              // 12.5 m out, rise is 0.5 and a quarter of `shape`
                                              // applies. `shape` is called inside the field too
                                              // and must be finite there.
                                              const float rise = std::clamp(std::hypot(dx, dz) / 25.0f, 0.0f, 1.0f);
                                              // Just under the ground inside the field, so the two never fight.
                                              return -0.05f + rise * rise * shape(x, z);
                                            };
                                            return engine::HeightField::Build(settings).ToMesh();
                                          }),
                     material);
  land->GetComponent<engine::MeshRenderer>()->CastShadows = false;
}

}  // namespace content
