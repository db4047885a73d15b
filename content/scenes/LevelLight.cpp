/*
 * Copies a MapLight into the scene's RenderSettings and onto the sun each time the component is
 * enabled. The values stay until something overwrites them, as nothing here restores the earlier
 * light.
 */
#include "content/scenes/LevelLight.h"

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace content {

void LevelLight::Apply(const MapLight& light, engine::RenderSettings& s, engine::Light& sun) {
  s.SkyTop = light.skyTop;
  s.SkyHorizon = light.skyHorizon;
  s.CloudCover = light.cloudCover;
  s.CloudColor = light.cloudColor;
  s.Night = light.night;
  s.Fog = light.fog;
  s.FogColor = light.fogColor;
  s.FogStart = light.fogStart;
  s.FogEnd = light.fogEnd;
  s.FogDensity = light.fogDensity;
  s.AmbientLight = light.ambient;
  s.GroundAmbient = light.groundAmbient;
  s.Exposure = light.exposure;
  s.Saturation = light.saturation;
  s.Contrast = light.contrast;
  s.Gain = light.gain;
  s.Lift = light.lift;
  s.BloomThreshold = light.bloomThreshold;
  s.BloomStrength = light.bloomStrength;
  sun.LightColor = light.sunColor;
  sun.Intensity = light.sunIntensity;
  sun.transform()->SetEulerAngles(light.sunAngles);
  // Must follow SetEulerAngles, because Forward() comes from the rotation just set. The minus
  // turns the light's direction of travel back towards its source.
  s.MoonDirection = -sun.transform()->Forward();
}

void LevelLight::OnEnable() {
  engine::Light* sun = GetEngine().FindObjectOfType<engine::Light>();
  engine::Scene* scene = gameObject()->GetScene();
  // Without a light or a scene the settings stay as they were.
  if (sun && scene) Apply(light, scene->GetService<engine::RenderSettings>(), *sun);
}

}  // namespace content
