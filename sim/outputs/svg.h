#pragma once
// A small hand-written SVG builder, and the projection of world metres onto it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

// A box of the picture, in pixels.
struct Box {
    double left, top, width, height;
    bool overlaps(const Box& other) const;
};

class Svg {
  public:
    Svg(double width, double height);

    void rect(double x, double y, double width, double height, std::string_view fill,
              std::string_view stroke = "none");
    void line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
              std::string_view extra = "");
    void polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke,
                  double width, std::string_view extra = "");
    // A path of rectangles, `boxes`, filled alike: one element, however many.
    void boxes(const std::vector<Box>& boxes, std::string_view fill);
    void polygon(const std::vector<std::pair<double, double>>& points, std::string_view fill,
                 std::string_view stroke = "none");
    void circle(double x, double y, double radius, std::string_view fill,
                std::string_view stroke = "none");
    void text(double x, double y, std::string_view text, double size,
              std::string_view anchor = "start", std::string_view fill = "#222",
              std::string_view extra = "");
    // Text with a white edge, readable over the ground and the tracks.
    void haloText(double x, double y, std::string_view text, double size,
                  std::string_view anchor = "start", std::string_view fill = "#222");
    void beginClip(double x, double y, double width, double height);
    void endClip();

    std::string finish() const;

  private:
    std::string body;
    double canvasWidth;
    double canvasHeight;
    int clips = 0;
};

// About how wide `text` is drawn at `size` in the picture's sans-serif font.
double textWidth(std::string_view text, double size);

// From blue (0) through green and yellow to red (1).
std::string heightColour(double share);

// World metres to picture pixels with one scale for x and y, north up.
class MapView {
  public:
    // Fits [minX, maxX] x [minY, maxY] with a margin into the pixel box.
    MapView(double minX, double minY, double maxX, double maxY, double left, double top,
            double width, double height);

    double x(double worldX) const { return originX + (worldX - centreX) * scale; }
    double y(double worldY) const { return originY - (worldY - centreY) * scale; }
    double pixels(double metres) const { return metres * scale; }
    double worldX(double pictureX) const { return centreX + (pictureX - originX) / scale; }
    double worldY(double pictureY) const { return centreY - (pictureY - originY) / scale; }

  private:
    double centreX, centreY, originX, originY, scale;
};

} // namespace sim
