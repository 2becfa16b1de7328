#pragma once

#include "cooker/core/kitchen.h"

/// A step looks at the sources and adds its jobs to the kitchen. A new one is a function declared
/// here and listed in steps.cpp.
namespace Cooker {

/// Runs every step and its jobs; false if anything failed.
bool CookContent(const CookOptions& options, std::ostream& log);

/// texts/LOCALE/*.txt, with the exhibits' and rooms' titles and locations' names.
void AddStringTables(Kitchen& kitchen);

/// speech/LOCALE/GROUP.yaml
void AddSpeech(Kitchen& kitchen);

/// sounds/*.yaml
void AddSounds(Kitchen& kitchen);

/// pictures/**: SVG is drawn into PNG, anything else is copied.
void AddPictures(Kitchen& kitchen);

/// videos/LABEL.yaml and videos/streaming/NAME.yaml; see video/storyboard.h.
void AddVideos(Kitchen& kitchen);

/// resources/** is copied, and settings.yaml becomes JSON.
void AddResources(Kitchen& kitchen);

void AddFonts(Kitchen& kitchen);

/// exhibits/LABEL/ and rooms/LABEL/: their plans, their scenes' data and their flags' speech.
void AddExhibits(Kitchen& kitchen);

/// shader_stripping.yaml becomes the list of the shader variants that the renderer keeps; without
/// it, the renderer keeps them all.
void AddShaderVariants(Kitchen& kitchen);

/// The modeller's props, each baked into props/NAME.glb for the recipes that set them out.
void AddProps(Kitchen& kitchen);

}  // namespace Cooker
