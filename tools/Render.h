#pragma once
// hostsim render: a drawing to SVG, and SVG to PNG.

#include <string>
#include <vector>

namespace hostsim {

struct RenderRequest {
  std::vector<std::string> Files;  ///< exchange files or drawing files, read in order
  std::string DatFile;             ///< qv41.dat whose chain is drawn faintly; empty: none
  double PixelWidth = 1200.0;
};

/// The SVG document of the drawing. False, with the reason in error, when an input cannot be
/// read (a missing chain in datFile is an error too: it was asked for). shown receives what the
/// host would have shown besides the drawing (未実行, messages, deletions), one line each.
bool RenderDrawing(const RenderRequest& request, std::string& svg, std::string& error,
                   std::vector<std::string>* shown = nullptr);

/// Converts an SVG file to PNG on a white background with rsvg-convert.
bool ConvertToPng(const std::string& svgFile, const std::string& pngFile, double pixelWidth,
                  std::string& error);

}  // namespace hostsim
