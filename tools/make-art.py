#!/usr/bin/env python3
"""Writes the world art of the clinic as SVG files under content/sprites/: the floors of the rooms, their
furniture, the guests' vehicle, the people of every unit group and the screens' icons. One flat style for all of it: a soft
palette, one dark outline, a lighter top face over a darker front face, a shadow under everything that
stands. Drawn in design units (100 to a world unit) and rasterised at PIXELS_PER_UNIT, the value the
scenes give their sprite renderers, so that the size on screen never depends on the picture. Deterministic;
run it again after changing a drawing."""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "sprites")
PIXELS_PER_UNIT = 128  # of people and furniture; floors are large and plain, half of it is enough
FLOOR_PIXELS_PER_UNIT = 64
INK = "#2F3440"
SHADOW = "#1E2230"
SKIN = ["#F2C9A0", "#D9A47A", "#A86F4C"]


def shade(hex_color, factor):
    """The colour darker (factor < 1) or lighter (factor > 1, towards white)."""
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02X%02X%02X" % (r, g, b)


class Svg:
    """One picture of w x h design units."""

    def __init__(self, w, h, pixels_per_unit=PIXELS_PER_UNIT):
        self.w, self.h, self.ppu = w, h, pixels_per_unit
        self.parts = []

    def add(self, tag, stroke=True, **attrs):
        if stroke and "stroke" not in attrs:
            attrs["stroke"] = INK
            attrs.setdefault("stroke_width", 2.5)
            attrs["stroke_linejoin"] = "round"
            attrs["stroke_linecap"] = "round"
        text = " ".join('%s="%s"' % (k.replace("_", "-"), _number(v)) for k, v in attrs.items())
        self.parts.append("<%s %s/>" % (tag, text))

    def rect(self, x, y, w, h, fill, rx=0, **kw):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        self.add("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)

    def poly(self, points, fill, **kw):
        self.add("polygon", points=" ".join("%s,%s" % (_number(x), _number(y)) for x, y in points), fill=fill,
                 **kw)

    def path(self, d, fill="none", **kw):
        self.add("path", d=d, fill=fill, **kw)

    def line(self, x1, y1, x2, y2, color=INK, width=2.5):
        self.add("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=color, stroke_width=width, stroke_linecap="round")

    def shadow(self, cx, cy, rx, ry):
        self.add("ellipse", stroke=False, cx=cx, cy=cy, rx=rx, ry=ry, fill=SHADOW, fill_opacity=0.22)

    def box(self, x, y, w, h, top, color, rx=4):
        """A block seen from the front and a little from above: its top face `top` deep, lighter."""
        self.rect(x, y + top, w, h - top, shade(color, 0.82), rx=rx)
        self.rect(x, y, w, top + rx, shade(color, 1.25), rx=rx)

    def text(self):
        px = lambda units: _number(units * self.ppu / 100)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s\n'
                "</svg>\n" % (px(self.w), px(self.h), _number(self.w), _number(self.h), "\n".join(self.parts)))


def _number(value):
    if isinstance(value, float):
        return ("%.2f" % value).rstrip("0").rstrip(".")
    return str(value)


# People: 60 x 124, feet on the bottom edge. Each group has its own silhouette (hat, coat, tool) and its
# own colour, so that a crowd sorts itself at a glance even at the smallest zoom.
def person(top, legs, shoes, skin, hair, extra=None, hat=None, coat=None, long_coat=False):
    s = Svg(60, 124)
    s.shadow(30, 118, 22, 5)
    s.rect(19, 86, 10, 28, legs, rx=3)
    s.rect(31, 86, 10, 28, legs, rx=3)
    s.rect(16, 110, 14, 8, shoes, rx=3)
    s.rect(30, 110, 14, 8, shoes, rx=3)
    body = coat or top
    s.rect(7, 52, 10, 32, shade(body, 0.9), rx=5)
    s.rect(43, 52, 10, 32, shade(body, 0.9), rx=5)
    s.circle(12, 85, 4.5, skin)
    s.circle(48, 85, 4.5, skin)
    s.rect(14, 48, 32, 58 if long_coat else 44, body, rx=9)
    if coat:
        s.poly([(24, 49), (36, 49), (30, 66)], top)
        s.line(30, 66, 30, 104 if long_coat else 90, shade(coat, 0.7), 2)
    s.circle(30, 30, 15, skin)
    if hair:
        s.path("M15,30 C15,12 45,12 45,30 C41,22 19,22 15,30 Z", fill=hair)
    s.circle(25, 32, 1.8, INK, stroke=False)
    s.circle(35, 32, 1.8, INK, stroke=False)
    s.path("M25,38 Q30,41 35,38", stroke_width=1.8)
    if hat:
        hat(s)
    if extra:
        extra(s)
    return s


def stripes(color):
    def draw(s):
        for x in (22, 30, 38):
            s.line(x, 52, x, 90, shade(color, 1.45), 2.5)
            s.line(x - 2, 90, x - 2, 112, shade(color, 1.45), 2)
    return draw


def patient(color):
    # Pyjamas in the colour of the profile, stripes down the front, slippers and bare head.
    return person(color, color, "#ECE6DA", SKIN[0], "#6B4A32", extra=stripes(color))


def stethoscope(s):
    s.path("M23,50 Q22,66 30,70 Q38,66 37,50", stroke_width=2)
    s.circle(30, 72, 3.5, "#B0B8C4")


def hard_hat(s):
    s.path("M13,26 C13,8 47,8 47,26 Z", fill="#F5C518")
    s.rect(9, 24, 42, 5, "#E0A800", rx=2)
    s.rect(27, 9, 6, 12, "#FFE066", rx=2)


def vest_stripes(s):
    s.rect(14, 66, 32, 5, "#FFE066", stroke=False)
    s.rect(14, 78, 32, 5, "#FFE066", stroke=False)


def cap(color):
    def draw(s):
        s.path("M15,24 C15,10 45,10 45,24 Z", fill=color)
        s.rect(13, 22, 30, 5, shade(color, 0.75), rx=2)
    return draw


def mop(s):
    s.line(54, 40, 54, 112, "#8A6A4A", 3)
    s.rect(46, 110, 16, 8, "#E8E0F4", rx=3)


def toque(s):
    s.rect(18, 14, 24, 8, "#FFFFFF", rx=2)
    s.path("M17,15 C8,8 14,-2 22,2 C24,-4 36,-4 38,2 C46,-2 52,8 43,15 Z", fill="#FFFFFF")


def kerchief_and_buttons(s):
    s.poly([(22, 49), (38, 49), (30, 58)], "#D9483B")
    for y in (64, 74, 84):
        s.circle(25, y, 1.8, INK, stroke=False)
        s.circle(35, y, 1.8, INK, stroke=False)


def handbag(s):
    s.path("M46,70 Q52,60 58,70", stroke_width=2)
    s.rect(44, 70, 16, 14, "#7A3E5C", rx=3)


def peaked_cap(s):
    s.path("M15,22 C15,10 45,10 45,22 Z", fill="#2E3B52")
    s.rect(11, 20, 38, 5, "#1F2838", rx=2)
    s.circle(30, 15, 3, "#F2C230")


def badge(s):
    s.poly([(36, 58), (40, 56), (44, 58), (43, 63), (40, 65), (37, 63)], "#F2C230")


def tie(color):
    def draw(s):
        s.poly([(28, 50), (32, 50), (33, 70), (30, 74), (27, 70)], color)
    return draw


def glasses_and_tie(s):
    tie("#8E2B3A")(s)
    s.circle(25, 32, 4, "none", stroke_width=1.8)
    s.circle(35, 32, 4, "none", stroke_width=1.8)
    s.line(29, 32, 31, 32, INK, 1.8)


PEOPLE = {
    # The managers of the bonus, in grey suits; the director in a dark one, with glasses.
    "person_manager": lambda: person("#FFFFFF", "#4A4E5A", "#2F3440", SKIN[0], "#4A3A2A",
                                     extra=tie("#3F7FBF"), coat="#8A909C"),
    "person_director": lambda: person("#FFFFFF", "#2E3240", "#1F2230", SKIN[1], "#B8B8B8",
                                      extra=glasses_and_tie, coat="#3A3F52", long_coat=True),
    # The profiles' own colours, those of their cards.
    "person_patient_insomnia": lambda: patient("#5C6BC0"),
    "person_patient_anxiety": lambda: patient("#F0A030"),
    "person_patient_melancholy": lambda: patient("#78909C"),
    "person_doctor": lambda: person("#5BBF7A", "#3A4656", "#2F3440", SKIN[1], "#2F2520",
                                    extra=stethoscope, coat="#FAFAFA", long_coat=True),
    "person_builder": lambda: person("#F07A2A", "#3E6AA8", "#5A3E2A", SKIN[2], None, hat=hard_hat,
                                     extra=vest_stripes),
    "person_cleaner": lambda: person("#8E6BC8", "#8E6BC8", "#3A3450", SKIN[0], "#3A2A20",
                                     hat=cap("#B9A2E8"), extra=mop),
    "person_cook": lambda: person("#FFFFFF", "#6F7480", "#2F3440", SKIN[1], None, hat=toque,
                                  extra=kerchief_and_buttons),
    "person_visitor": lambda: person("#E07BA8", "#4A4A60", "#6B3A2A", SKIN[0], "#8A5A3A", extra=handbag),
    "person_carrier": lambda: person("#2F3440", "#2F3440", "#1F2328", SKIN[1], "#3A2A20"),
    "person_guard": lambda: person("#4A5C7A", "#2E3B52", "#1F2838", SKIN[2], None, hat=peaked_cap,
                                   extra=badge),
}


# The clinic's dog, 70 x 50, standing on the bottom edge: a sandy body, a darker ear, a wagging tail.
def dog():
    s = Svg(70, 50)
    s.shadow(35, 46, 26, 4)
    for x in (20, 28, 44, 52):
        s.rect(x, 30, 6, 16, "#B8875A", rx=3)
    s.path("M14,24 Q6,14 10,8", stroke_width=4, stroke_linecap="round")
    s.rect(12, 18, 42, 16, "#D9A66E", rx=8)
    s.circle(56, 16, 10, "#D9A66E")
    s.path("M50,8 Q46,20 52,22 Z", fill="#8C5E3A")
    s.circle(59, 14, 1.6, INK, stroke=False)
    s.circle(65, 18, 2.2, INK, stroke=False)
    return s


# A tree of the grounds, 90 x 150: a trunk and three layers of crown.
def tree():
    s = Svg(90, 150)
    s.shadow(45, 145, 30, 5)
    s.rect(38, 96, 14, 48, "#8C6A4A", rx=3)
    for cx, cy, r, color in ((45, 78, 34, "#3F7A3A"), (30, 60, 24, "#4E8A3E"), (60, 56, 24, "#4E8A3E"),
                             (45, 36, 26, "#5E9E4A")):
        s.circle(cx, cy, r, color)
    return s


def dog_bed():
    s = Svg(80, 40)
    s.shadow(40, 36, 34, 4)
    s.path("M6,30 Q6,12 40,12 Q74,12 74,30 Z", fill="#C0504D")
    s.rect(14, 22, 52, 12, "#E8D8C0", rx=6)
    return s


# Furniture: w x h design units, standing on the bottom edge.
def desk():
    s = Svg(130, 90)
    s.shadow(65, 86, 62, 5)
    s.box(4, 34, 122, 50, 14, "#4F7CAE")
    s.rect(14, 56, 102, 6, "#A9C4E2", rx=2)
    s.rect(70, 4, 40, 28, "#3A4656", rx=3)
    s.rect(74, 8, 32, 19, "#9FD3F0", rx=2, stroke=False)
    s.rect(86, 30, 8, 6, "#3A4656")
    s.rect(20, 26, 34, 10, "#F4F4F4", rx=2)
    return s


def queue_posts():
    s = Svg(150, 70)
    for x in (10, 75, 140):
        s.shadow(x, 66, 9, 3)
        s.rect(x - 4, 14, 8, 50, "#C9A227", rx=3)
        s.circle(x, 13, 6, "#E8C547")
    s.path("M14,22 Q42,40 71,22 M79,22 Q107,40 136,22", stroke="#C0392B", stroke_width=5)
    return s


def bed(blanket):
    s = Svg(140, 80)
    s.shadow(70, 76, 66, 5)
    s.rect(4, 10, 12, 64, "#8C6A4A", rx=3)
    s.rect(124, 26, 12, 48, "#8C6A4A", rx=3)
    s.box(12, 30, 116, 36, 14, "#F4F1EA")
    s.rect(20, 22, 30, 16, "#FFFFFF", rx=6)
    s.rect(52, 30, 76, 30, blanket, rx=5)
    s.line(52, 40, 128, 40, shade(blanket, 1.35), 3)
    return s


def couch():
    s = Svg(130, 75)
    s.shadow(65, 71, 60, 5)
    s.rect(14, 50, 8, 20, "#9AA4B0")
    s.rect(108, 50, 8, 20, "#9AA4B0")
    s.box(6, 28, 118, 26, 12, "#3E9A9A")
    s.path("M6,34 C6,12 34,12 38,28", fill="#3E9A9A")
    s.rect(40, 26, 80, 6, "#F4F4F4", rx=2, stroke=False)
    return s


def armchair(color):
    s = Svg(70, 70)
    s.shadow(35, 66, 32, 4)
    s.rect(10, 8, 50, 40, shade(color, 1.15), rx=10)
    s.box(4, 36, 62, 28, 10, color, rx=6)
    s.rect(2, 28, 12, 34, shade(color, 0.9), rx=5)
    s.rect(56, 28, 12, 34, shade(color, 0.9), rx=5)
    return s


def cabinet(color):
    s = Svg(64, 100)
    s.shadow(32, 96, 30, 4)
    s.box(4, 4, 56, 90, 8, color)
    for y in (24, 48, 72):
        s.rect(10, y, 44, 18, shade(color, 0.95), rx=2)
        s.rect(26, y + 7, 12, 4, "#E8E8E8", rx=2)
    return s


def plant():
    s = Svg(50, 80)
    s.shadow(25, 76, 18, 4)
    for d in ("M25,44 C8,40 4,20 12,10 C20,22 24,30 25,44 Z", "M25,44 C42,40 46,20 38,10 C30,22 26,30 25,44 Z",
              "M25,44 C18,28 20,8 25,2 C30,8 32,28 25,44 Z"):
        s.path(d, fill="#4E8A3E")
    s.poly([(12, 44), (38, 44), (34, 74), (16, 74)], "#C9774A")
    s.rect(10, 42, 30, 7, "#D98A5A", rx=2)
    return s


def crate():
    s = Svg(80, 56)
    s.shadow(40, 52, 38, 4)
    s.box(4, 14, 46, 38, 8, "#B9A27E")
    s.box(40, 24, 36, 28, 7, "#C8B28C")
    s.line(10, 26, 44, 46, shade("#B9A27E", 0.7), 2)
    s.line(44, 26, 10, 46, shade("#B9A27E", 0.7), 2)
    return s


def counter():
    s = Svg(160, 90)
    s.shadow(80, 86, 76, 5)
    s.box(4, 30, 152, 54, 14, "#6E8F5A")
    s.rect(4, 28, 152, 10, "#D9D4C8", rx=3)
    for x in (16, 66, 116):
        s.rect(x, 48, 30, 30, shade("#6E8F5A", 0.9), rx=2)
        s.rect(x + 11, 52, 8, 3, "#E8E8E8", rx=1)
    s.rect(20, 18, 40, 10, "#C8965A", rx=2)
    s.circle(110, 20, 9, "#E04A3A")
    s.circle(126, 22, 7, "#F2C230")
    return s


def dining_table():
    s = Svg(130, 80)
    s.shadow(65, 76, 62, 5)
    s.rect(14, 40, 8, 34, "#7A5A3E")
    s.rect(108, 40, 8, 34, "#7A5A3E")
    s.box(4, 26, 122, 20, 12, "#A0784E")
    for x in (30, 65, 100):
        s.ellipse(x, 30, 12, 5, "#FFFFFF")
    return s


def food_cart():
    s = Svg(90, 90)
    s.shadow(45, 86, 40, 4)
    s.rect(10, 24, 6, 56, "#9AA4B0")
    s.rect(74, 24, 6, 56, "#9AA4B0")
    for y in (20, 46):
        s.box(6, y, 78, 16, 6, "#C9D2DC")
    s.ellipse(28, 18, 14, 6, "#F2C230")
    s.ellipse(60, 18, 14, 6, "#E0784A")
    s.circle(16, 82, 6, INK)
    s.circle(74, 82, 6, INK)
    return s


def stove():
    s = Svg(80, 90)
    s.shadow(40, 86, 36, 4)
    s.box(4, 30, 72, 54, 14, "#B5533C")
    s.rect(14, 54, 52, 24, "#3A3A44", rx=3)
    s.rect(14, 10, 26, 22, "#9AA4B0", rx=3)
    s.rect(46, 16, 22, 16, "#9AA4B0", rx=3)
    s.path("M22,6 Q20,0 24,-4 M32,6 Q30,0 34,-4", stroke="#C9D2DC", stroke_width=2)
    return s


def fryer():
    s = Svg(70, 90)
    s.shadow(35, 86, 32, 4)
    s.box(4, 30, 62, 54, 14, "#C48A2E")
    s.rect(12, 32, 46, 8, "#F2C230", rx=2)
    s.rect(20, 10, 30, 20, "#9AA4B0", rx=2)
    s.line(35, 10, 35, 0, "#3A3A44", 3)
    return s


def washer():
    s = Svg(70, 84)
    s.shadow(35, 80, 32, 4)
    s.box(4, 4, 62, 74, 10, "#E8E8EE")
    s.circle(35, 48, 18, "#5B5B7A")
    s.circle(35, 48, 12, "#9FD3F0")
    s.rect(44, 18, 14, 4, "#5B5B7A", rx=2)
    return s


def bookshelf():
    s = Svg(90, 120)
    s.shadow(45, 116, 42, 4)
    s.box(4, 4, 82, 110, 8, "#4A5A9A")
    colors = ["#E04A3A", "#F2C230", "#5BBF7A", "#9FD3F0", "#F4F1EA", "#E07BA8"]
    for row, y in enumerate((18, 50, 82)):
        s.rect(10, y, 70, 28, shade("#4A5A9A", 0.7), rx=1)
        for k in range(6):
            s.rect(13 + k * 11, y + 4 + (k + row) % 3 * 2, 8, 24 - (k + row) % 3 * 2, colors[(k + row) % 6],
                   rx=1, stroke_width=1.5)
    return s


def research_desk():
    s = Svg(130, 95)
    s.shadow(65, 91, 62, 5)
    s.box(4, 40, 122, 49, 14, "#4A5A9A")
    s.rect(20, 20, 40, 22, "#F4F4F4", rx=2)
    s.line(26, 28, 52, 28, "#9AA4B0", 2)
    s.line(26, 34, 46, 34, "#9AA4B0", 2)
    s.rect(86, 30, 22, 12, "#3A4656", rx=2)
    s.rect(94, 8, 8, 24, "#3A4656", rx=2)
    s.circle(98, 10, 6, "#9FD3F0")
    return s


def medicine_shelf():
    s = Svg(90, 110)
    s.shadow(45, 106, 42, 4)
    s.box(4, 4, 82, 100, 8, "#3E9A9A")
    for y in (20, 50, 78):
        s.rect(10, y, 70, 22, "#F4F4F4", rx=1)
        for k in range(5):
            s.rect(14 + k * 13, y + 6, 9, 14, ["#E04A3A", "#5BBF7A", "#F2C230", "#5C6BC0", "#E07BA8"][k], rx=3,
                   stroke_width=1.5)
    return s


def bathtub():
    s = Svg(130, 70)
    s.shadow(65, 66, 62, 4)
    s.box(4, 20, 122, 42, 14, "#F4F4F4", rx=10)
    s.rect(12, 24, 106, 10, "#9FD3F0", rx=5, stroke=False)
    s.rect(16, 56, 10, 10, "#9AA4B0", rx=2)
    s.rect(104, 56, 10, 10, "#9AA4B0", rx=2)
    s.path("M110,20 L110,4 L96,4", stroke="#9AA4B0", stroke_width=4)
    return s


def sink():
    s = Svg(70, 90)
    s.shadow(35, 86, 28, 4)
    s.rect(28, 44, 14, 40, "#E8E8EE", rx=3)
    s.box(4, 26, 62, 22, 10, "#F4F4F4", rx=8)
    s.rect(20, 4, 30, 20, "#9FD3F0", rx=3)
    s.path("M35,26 L35,18 L42,18", stroke="#9AA4B0", stroke_width=3)
    return s


def van(body="#FAFAFA", band="#5BBF7A", cross="#E04A3A", windows="#9FD3F0"):
    # The minibus that brings the guests: a long white body with the clinic's green band and a cross. The
    # visitors' bus and the hearse are the same body in their own colours.
    s = Svg(320, 170)
    s.shadow(160, 160, 150, 9)
    s.path("M10,40 Q12,12 40,12 L250,12 Q276,12 290,40 L312,80 Q316,90 316,100 L316,140 L10,140 Z",
           fill=body)
    s.path("M250,20 Q270,20 282,44 L300,80 L250,80 Z", fill=windows)
    for x in (30, 94, 158):
        s.rect(x, 24, 54, 48, windows, rx=6)
    s.rect(10, 92, 306, 16, band, stroke=False)
    if cross:
        s.rect(214, 84, 10, 34, cross, stroke=False)
        s.rect(202, 96, 34, 10, cross, stroke=False)
    s.rect(300, 112, 16, 10, "#F2C230", rx=3)
    for x in (72, 256):
        s.circle(x, 142, 22, "#2F3440")
        s.circle(x, 142, 9, "#9AA4B0")
    return s


def coffin():
    # A plain wooden coffin seen from the side, its lid a shade darker.
    s = Svg(120, 44)
    s.shadow(60, 40, 56, 4)
    s.poly([(4, 16), (20, 6), (100, 6), (116, 16), (110, 38), (10, 38)], "#8C6A4A")
    s.poly([(4, 16), (20, 6), (100, 6), (116, 16)], shade("#8C6A4A", 0.8))
    s.rect(52, 18, 16, 4, "#D8C8A0", stroke=False)
    return s


def scaffolding():
    # Two bays of poles and planks with crossed braces, a striped board across the bottom: a room being
    # built.
    s = Svg(200, 230)
    s.shadow(100, 222, 96, 8)
    wood, pole = "#C9A46A", "#8E97A3"
    for x in (40, 160):
        s.line(x - 28, 70, x + 28, 200, shade(pole, 0.8), 5)
        s.line(x + 28, 70, x - 28, 200, shade(pole, 0.8), 5)
    for y in (64, 132, 196):
        s.rect(4, y, 192, 12, wood, rx=2)
    for x in (10, 100, 184):
        s.rect(x, 10, 8, 214, pole, rx=3)
    s.rect(4, 200, 192, 22, "#F2C230", rx=3)
    for x in range(14, 190, 36):
        s.poly([(x, 222), (x + 16, 200), (x + 30, 200), (x + 14, 222)], INK, stroke=False)
    return s


FURNITURE = {
    "furniture_desk": desk,
    "furniture_queue": queue_posts,
    "furniture_bed_blue": lambda: bed("#7FA8D9"),
    "furniture_bed_rose": lambda: bed("#E3A0B0"),
    "furniture_bed_red": lambda: bed("#D9776B"),
    "furniture_couch": couch,
    "furniture_armchair_rose": lambda: armchair("#A8607A"),
    "furniture_armchair_green": lambda: armchair("#6E8F5A"),
    "furniture_cabinet_blue": lambda: cabinet("#4F7CAE"),
    "furniture_cabinet_wood": lambda: cabinet("#8C6A4A"),
    "furniture_cabinet_white": lambda: cabinet("#D8DCE4"),
    "furniture_plant": plant,
    "furniture_crate": crate,
    "furniture_counter": counter,
    "furniture_table": dining_table,
    "furniture_cart": food_cart,
    "furniture_stove": stove,
    "furniture_fryer": fryer,
    "furniture_washer": washer,
    "furniture_bookshelf": bookshelf,
    "furniture_research_desk": research_desk,
    "furniture_medicine_shelf": medicine_shelf,
    "furniture_bathtub": bathtub,
    "furniture_sink": sink,
    "vehicle_van": van,
    "furniture_dog_bed": dog_bed,
    "pet_dog": dog,
    "tree": tree,
    "vehicle_bus": lambda: van("#F6D6E4", "#E07BA8", None),
    "vehicle_hearse": lambda: van("#3A3F4A", "#1F232B", None, "#6F7A8A"),
    "furniture_coffin": coffin,
    "furniture_scaffolding": scaffolding,
}


# Garbage lying on a floor: small, flat and seen from above.
def crumpled_paper():
    s = Svg(40, 32)
    s.shadow(20, 28, 16, 3)
    s.poly([(6, 20), (10, 8), (20, 4), (32, 8), (35, 20), (26, 27), (12, 27)], "#F1EEE4")
    s.line(12, 12, 22, 20, "#C9C4B6", 2)
    s.line(24, 9, 18, 24, "#C9C4B6", 2)
    return s


def bottle():
    s = Svg(48, 24)
    s.shadow(24, 20, 20, 3)
    s.rect(4, 6, 30, 12, "#6FB08E", rx=5)
    s.rect(34, 9, 10, 6, "#5A9A79", rx=2)
    s.line(10, 10, 26, 10, "#A8D8BE", 2)
    return s


def peel():
    s = Svg(40, 28)
    s.shadow(20, 24, 16, 3)
    s.path("M6,18 C10,6 30,6 34,18 C28,12 12,12 6,18 Z", fill="#F2D35B")
    s.path("M18,12 C16,4 24,4 22,12 Z", fill="#E4C04A")
    return s


# What a patient holds while it acts: a cup of tea at the table, a book while it rests.
def cup():
    s = Svg(24, 28)
    s.rect(3, 8, 14, 16, "#F4F1EA", rx=3)
    s.path("M17,11 C23,11 23,20 17,20", stroke=True)
    s.rect(5, 10, 10, 3, "#B07A4F", rx=1, stroke=False)
    return s


def book():
    s = Svg(32, 24)
    s.box(2, 4, 28, 16, 5, "#4F7CAE", rx=2)
    s.line(5, 7, 27, 7, "#F4F1EA", 2)
    return s


PROPS = {"prop_cup": cup, "prop_book": book}


GARBAGE = {
    "garbage_paper": crumpled_paper,
    "garbage_bottle": bottle,
    "garbage_peel": peel,
}


# Floors: a cell of 450 x 350 design units seen from above; the far edge (the top of the picture) is a wall.
def floor(base, pattern):
    s = Svg(450, 350, FLOOR_PIXELS_PER_UNIT)
    s.rect(0, 0, 450, 350, base, stroke=False)
    line = shade(base, 0.9)
    if pattern == "tiles":
        for x in range(0, 450, 50):
            s.line(x, 0, x, 350, line, 2)
        for y in range(0, 350, 50):
            s.line(0, y, 450, y, line, 2)
    elif pattern == "boards":
        for y in range(0, 350, 35):
            s.line(0, y, 450, y, line, 2)
            offset = (y // 35) % 3 * 70
            for x in range(offset, 450, 210):
                s.line(x, y, x, y + 35, line, 2)
    elif pattern == "checker":
        for y in range(0, 350, 50):
            for x in range((y // 50) % 2 * 50, 450, 100):
                s.rect(x, y, 50, 50, line, stroke=False)
    s.rect(0, 0, 450, 46, shade(base, 0.72), stroke=False)
    s.rect(0, 40, 450, 8, shade(base, 0.6), stroke=False)
    s.rect(1.5, 1.5, 447, 347, "none", stroke=shade(base, 0.55), stroke_width=3)
    return s


FLOORS = {
    "floor_registration": lambda: floor("#C9D7E8", "tiles"),
    "floor_ward": lambda: floor("#E8DCC8", "boards"),
    "floor_kitchen": lambda: floor("#D8E6D0", "checker"),
    "floor_dining": lambda: floor("#EFE3D0", "boards"),
    "floor_pharmacy": lambda: floor("#D6EAEA", "tiles"),
    "floor_bathroom": lambda: floor("#D5E3F0", "checker"),
    "floor_laundry": lambda: floor("#E2DDF0", "tiles"),
    "floor_therapy": lambda: floor("#F0DDE4", "boards"),
    "floor_visiting": lambda: floor("#E4E8D8", "boards"),
    "floor_infirmary": lambda: floor("#F3E0E0", "tiles"),
    "floor_research": lambda: floor("#DCE0F0", "boards"),
    "floor_plain": lambda: floor("#E0E0E0", "tiles"),
}


def street():
    s = Svg(1350, 300, FLOOR_PIXELS_PER_UNIT)
    # The pavement along the clinic at the top, the road below it.
    s.rect(0, 0, 1350, 300, "#6B707C", stroke=False)
    s.rect(0, 0, 1350, 96, "#B8BCC4", stroke=False)
    for x in range(0, 1350, 90):
        s.line(x, 0, x, 96, "#A4A8B0", 2)
    s.rect(0, 92, 1350, 8, "#8E929C", stroke=False)
    for x in range(30, 1350, 120):
        s.rect(x, 196, 60, 8, "#F4F1EA", stroke=False)
    return s


# Icons of the screens: the player's crystals, a cut gem with a light top and a darker base.
def crystal():
    s = Svg(40, 40)
    s.poly([(8, 14), (14, 6), (26, 6), (32, 14), (20, 35)], "#5EC8E8")
    s.poly([(8, 14), (14, 6), (26, 6), (32, 14)], "#A6E6F7", stroke=False)
    s.path("M8,14 L32,14 M14,6 L17,14 L20,35 L23,14 L26,6", stroke_width=1.5)
    return s


# The settings button: a cog of eight teeth round a hole.
def cog():
    s = Svg(40, 40)
    points = []
    for i in range(32):
        angle = math.pi * 2 * i / 32
        radius = 17 if (i // 2) % 2 == 0 else 12.5
        points.append((20 + radius * math.cos(angle), 20 + radius * math.sin(angle)))
    s.poly(points, "#E8EDF4")
    s.circle(20, 20, 5.5, "#1F3A5F")
    return s


# The clinic's money, on the toasts of its income and fines: a gold coin with a raised rim and a cross.
def coin():
    s = Svg(40, 40)
    s.circle(20, 20, 16, "#E9B531")
    s.circle(20, 20, 11.5, "#F7D46A", stroke=False)
    s.path("M20,13 L20,27 M13,20 L27,20", stroke="#B7861C", stroke_width=3.5, stroke_linecap="round")
    return s


# A meal, on the toasts of the kitchen's food: a bowl with steam over it.
def meal():
    s = Svg(40, 40)
    s.path("M6,20 L34,20 Q34,33 20,33 Q6,33 6,20 Z", fill="#F4F1EA")
    s.rect(6, 18, 28, 4, "#D9893B", rx=2)
    s.path("M15,14 Q13,10 15,6 M21,14 Q19,10 21,6 M27,14 Q25,10 27,6", stroke="#FFFFFF", stroke_width=2)
    return s


# The shop's button: a shopping bag with its handle.
def bag():
    s = Svg(40, 40)
    s.path("M14,14 L14,10 A6,6 0 0 1 26,10 L26,14", stroke_width=2.5, stroke_linecap="round")
    s.poly([(7, 14), (33, 14), (31, 35), (9, 35)], "#F2B441")
    s.path("M14,14 L14,19 M26,14 L26,19", stroke_width=2.5, stroke_linecap="round")
    return s


# The locations map's button: a map folded in three panels, with a red pin over the middle one.
def folded_map():
    s = Svg(40, 40)
    s.poly([(4, 10), (14, 6), (14, 32), (4, 36)], "#8FD0A8")
    s.poly([(14, 6), (26, 10), (26, 36), (14, 32)], "#D8EEDD")
    s.poly([(26, 10), (36, 6), (36, 32), (26, 36)], "#8FD0A8")
    s.path("M20,24 Q13,16 16,11 A5,5 0 0 1 24,11 Q27,16 20,24 Z", fill="#E2574C", stroke_width=1.5)
    s.circle(20, 14, 2, "#FFFFFF", stroke=False)
    return s


# The staff screen's button: two people side by side, the front one in a doctor's green.
def staff():
    s = Svg(40, 40)
    s.circle(27, 13, 5.5, "#B9C6D8")
    s.path("M17,34 Q17,21 27,21 Q37,21 37,34 Z", fill="#B9C6D8")
    s.circle(15, 15, 6.5, "#E8EDF4")
    s.path("M3,36 Q3,23 15,23 Q27,23 27,36 Z", fill="#5BBF7A")
    return s


# The mark of a kind of unit on cards and toasts: a head and shoulders on a round of the group's colour.
def unit_mark(color):
    s = Svg(40, 40)
    s.circle(20, 20, 17, color)
    s.circle(20, 15, 6, "#FFFFFF", stroke=False)
    s.path("M9,31 Q9,23 20,23 Q31,23 31,31 Z", fill="#FFFFFF", stroke=False)
    return s


UNIT_MARKS = {"guest": "#4FA3E0", "doctor": "#5BBF7A", "chef": "#F2A541", "cleaner": "#9C7FD6",
              "guard": "#6D7B8D", "builder": "#D9824B", "visitor": "#E07BA8"}
# A kind's avatar is the person the scene shows.
AVATARS = {"guest": "person_patient_insomnia", "doctor": "person_doctor", "chef": "person_cook",
           "cleaner": "person_cleaner", "guard": "person_guard", "builder": "person_builder",
           "visitor": "person_visitor"}

# The lessons' pointer: a hand with its forefinger up, the fingertip at the top middle of the picture.
def finger():
    s = Svg(40, 48)
    s.rect(16, 2, 8, 24, "#F2C9A0", rx=4)
    s.path("M10,22 L30,22 Q34,22 34,28 L34,36 Q34,46 22,46 L18,46 Q8,46 8,36 L8,26 Q8,22 10,22 Z",
           fill="#F2C9A0")
    s.path("M14,24 L14,30 M20,24 L20,30 M26,24 L26,30", stroke_width=1.5)
    s.rect(12, 40, 18, 6, "#4F8FD6", rx=2)
    return s


# The lessons' speaking character, the head doctor, in each of the moods a message can carry: the same
# head, glasses and collar, with the brows and the mouth of the mood.
def tutor(mood):
    s = Svg(120, 140)
    s.path("M18,140 Q18,104 60,100 Q102,104 102,140 Z", fill="#F4F1EA")
    s.path("M48,101 L60,118 L72,101", stroke_width=2.5, fill="#7FB0DE")
    s.circle(60, 62, 36, "#F2C9A0")
    s.path("M26,54 Q28,22 60,22 Q92,22 94,54 Q84,38 60,38 Q36,38 26,54 Z", fill="#6B4A34")
    s.circle(46, 62, 9, "#FFFFFF")
    s.circle(74, 62, 9, "#FFFFFF")
    s.line(55, 62, 65, 62)
    brows = {"calm": "M38,48 L54,48 M66,48 L82,48", "smile": "M38,47 Q46,43 54,47 M66,47 Q74,43 82,47",
             "think": "M38,46 L54,49 M66,44 L82,44", "angry": "M38,44 L54,50 M66,50 L82,44",
             "wonder": "M38,44 Q46,38 54,44 M66,44 Q74,38 82,44"}
    s.path(brows[mood], stroke_width=3, stroke_linecap="round")
    pupil = 3 if mood != "wonder" else 2
    s.circle(46, 63, pupil, INK, stroke=False)
    s.circle(74, 63, pupil, INK, stroke=False)
    mouths = {"calm": "M50,82 Q60,86 70,82", "smile": "M46,78 Q60,94 74,78", "think": "M52,84 L68,80",
              "angry": "M48,88 Q60,78 72,88"}
    if mood == "wonder":
        s.ellipse(60, 84, 6, 8, "#8C3B3B")
    else:
        s.path(mouths[mood], stroke_width=3, stroke_linecap="round")
    return s


TUTOR = {"tutor_" + mood: (lambda m=mood: tutor(m)) for mood in ("calm", "smile", "think", "angry", "wonder")}
# The shop's skin chests: a wooden chest with iron bands; the big one with a gold trim and a gem lock.
def chest(wood, band, lock):
    def draw():
        s = Svg(48, 40)
        s.rect(5, 17, 38, 20, wood, rx=3)
        s.path("M5,19 L5,14 Q5,5 24,5 Q43,5 43,14 L43,19 Z", fill=shade(wood, 1.15))
        s.rect(5, 17, 38, 4, band, stroke=False)
        s.rect(12, 5, 4, 32, band, stroke=False)
        s.rect(32, 5, 4, 32, band, stroke=False)
        s.rect(20, 15, 8, 10, lock, rx=2)
        return s
    return draw



# The research screens' pictures: the research button's flask, each group's picture and mark, and each
# research's picture (an area: the room it opens; a talent: its sign).
def flask(liquid="#5EC8E8"):
    def draw():
        s = Svg(40, 40)
        s.path("M15,4 L25,4 M17,4 L17,15 L7,33 Q6,36 9,36 L31,36 Q34,36 33,33 L23,15 L23,4", fill="#E8EDF4")
        s.path("M12,25 L28,25 L32,33 Q33,35 31,35 L9,35 Q7,35 8,33 Z", fill=liquid)
        return s
    return draw


def research_picture(back, sign):
    def draw():
        s = Svg(64, 64)
        s.rect(4, 4, 56, 56, back, rx=10)
        sign(s)
        return s
    return draw


RESEARCH_SIGNS = {
    "areas": lambda s: s.path("M14,48 L14,24 L32,12 L50,24 L50,48 Z M26,48 L26,34 L38,34 L38,48", fill="#F4F1EA"),
    "talents": lambda s: s.path("M32,10 L38,26 L54,26 L41,36 L46,52 L32,42 L18,52 L23,36 L10,26 L26,26 Z",
                                fill="#E9C54A"),
    "deeptherapy": lambda s: s.path("M12,44 Q12,30 32,30 Q52,30 52,44 Z M22,30 L22,20 L42,20 L42,30", fill="#B9C6D8"),
    "empathy": lambda s: s.path("M32,50 L14,32 Q8,24 16,18 Q24,12 32,22 Q40,12 48,18 Q56,24 50,32 Z", fill="#E2574C"),
    "familyvisits": lambda s: s.path("M14,50 Q14,34 24,34 Q34,34 34,50 Z M30,50 Q30,38 40,38 Q50,38 50,50 Z",
                                     fill="#F2C9A0"),
    "mindfulness": lambda s: s.path("M32,14 Q44,26 32,50 Q20,26 32,14 Z M12,40 Q22,34 32,50 Q16,50 12,40 Z "
                                    "M52,40 Q42,34 32,50 Q48,50 52,40 Z", fill="#5BBF7A"),
    "unknown": lambda s: s.path("M24,24 Q24,14 32,14 Q40,14 40,22 Q40,28 32,32 L32,38 M32,46 L32,48", stroke_width=4),
}

def disc():
    # A white disc that the screens tint: the quest card's completion ripples.
    s = Svg(64, 64)
    s.circle(32, 32, 32, "#FFFFFF", stroke=False)
    return s


def warning_sign():
    s = Svg(40, 40)
    s.path("M20,4 L37,35 L3,35 Z", fill="#E9B531")
    s.path("M20,14 L20,25 M20,30 L20,31", stroke_width=4, stroke_linecap="round")
    return s


def arrow_right():
    s = Svg(40, 40)
    s.path("M6,16 L22,16 L22,7 L36,20 L22,33 L22,24 L6,24 Z", fill="#25CE69")
    return s


RESEARCH_ART = {
    "icon_research": flask(),
    "warning": warning_sign,
    "shape_disc": disc,
    "arrow_right": arrow_right,
    "research_group_areas": research_picture("#4F8FD6", RESEARCH_SIGNS["areas"]),
    "research_group_areas_icon": flask("#4F8FD6"),
    "research_group_talents": research_picture("#9C7FD6", RESEARCH_SIGNS["talents"]),
    "research_group_talents_icon": flask("#9C7FD6"),
    **{"research_" + name: research_picture(back, RESEARCH_SIGNS[name])
       for name, back in (("deeptherapy", "#3A4656"), ("empathy", "#F4D9D6"), ("familyvisits", "#5B8F6A"),
                          ("mindfulness", "#DDEFE2"), ("unknown", "#C9D1DC"))},
}

# The feedback screen's icons: a star for rating the game, a letter for a review, a heart for the thanks.
def star():
    s = Svg(40, 40)
    points = []
    for i in range(10):
        angle = -math.pi / 2 + math.pi * i / 5
        radius = 17 if i % 2 == 0 else 7.5
        points.append((20 + radius * math.cos(angle), 21 + radius * math.sin(angle)))
    s.poly(points, "#F7C948")
    return s


def letter():
    s = Svg(40, 40)
    s.rect(5, 10, 30, 21, "#F4F1EA", rx=3)
    s.path("M6,12 L20,23 L34,12", stroke_width=2)
    return s


def heart():
    s = Svg(40, 40)
    s.path("M20,34 L7,20 Q2,14 6,9 Q12,3 20,11 Q28,3 34,9 Q38,14 33,20 Z", fill="#E2574C")
    return s


ICONS = {"icon_crystal": crystal, "icon_settings": cog, "icon_shop": bag, "icon_staff": staff, "icon_map": folded_map, "money_soft": coin, "item_meal": meal,
         "icon_finger": finger,
         "icon_star": star, "icon_letter": letter, "icon_heart": heart,
         "chest_smallchest": chest("#A86B3C", "#6F7480", "#C9CED6"),
         "chest_bigchest": chest("#8A4E2A", "#E9B531", "#5EC8E8"),
         # A param inline in a text under its lower-case name, as the location events' messages name it.
         "moneysoft": coin,
         **{"unit_" + kind: (lambda c=color: unit_mark(c)) for kind, color in UNIT_MARKS.items()},
         **{"avatar_" + kind: PEOPLE[person] for kind, person in AVATARS.items()}}

# The profiles' marks in their cards' colours, with a sign of the diagnosis (a moon for sleeplessness, a
# jagged line for worry, a rain cloud for low spirits), the collected mark with a tick, and the avatar of a
# patient of the profile.
PROFILE_COLORS = {"insomnia": "#5C6BC0", "anxiety": "#F0A030", "melancholy": "#6A8CAF"}
PROFILE_SIGNS = {
    "insomnia": lambda s: s.path("M24,9 Q13,12 13,21 Q13,30 24,31 Q17,27 17,20 Q17,13 24,9 Z", fill="#F4F1EA"),
    "anxiety": lambda s: s.path("M8,22 L13,14 L18,26 L23,12 L28,26 L32,18", stroke="#F4F1EA", stroke_width=3,
                                stroke_linecap="round", stroke_linejoin="round"),
    "melancholy": lambda s: s.path("M11,22 Q9,16 15,15 Q17,9 23,11 Q29,10 29,16 Q33,18 30,22 Z "
                                   "M14,26 L13,30 M20,26 L19,31 M26,26 L25,30", fill="#F4F1EA", stroke="#F4F1EA",
                                   stroke_width=2, stroke_linecap="round"),
}


def profile_mark(name, done=False):
    def draw():
        s = Svg(40, 40)
        s.circle(20, 20, 18, PROFILE_COLORS[name])
        PROFILE_SIGNS[name](s)
        if done:
            s.circle(31, 31, 8, "#3FA35B")
            s.path("M27,31 L30,34 L35,28", stroke="#FFFFFF", stroke_width=2.5, stroke_linecap="round")
        return s
    return draw


PROFILE_ART = {**{"profile_" + name: profile_mark(name) for name in PROFILE_COLORS},
               **{"profile_%s_done" % name: profile_mark(name, True) for name in PROFILE_COLORS},
               **{"avatar_" + name: PEOPLE["person_patient_" + name] for name in PROFILE_COLORS}}

# The jobs of a clinic's day on the HUD's clock and the schedule screen: a clock face in the job's colour
# with its hands; the plain clock until the day's first job.
JOB_COLORS = {"breakfast": "#E9B531", "pharmacy": "#5EC8E8", "therapist": "#9C7FD6", "lunch": "#D9893B",
              "visiting": "#5BBF7A", "exit": "#3FA35B", "dinner": "#C8644A", "fatalremoval": "#3A3F47",
              "sleep": "#2E3B52", "isolation": "#E2574C"}


def job_mark(color):
    s = Svg(40, 40)
    s.circle(20, 20, 17, color)
    s.circle(20, 20, 12.5, "#FFFFFF", stroke=False)
    s.path("M20,20 L20,11 M20,20 L26,23", stroke=color, stroke_width=3, stroke_linecap="round")
    return s


JOB_ICONS = {**{"job_" + name: (lambda c=color: job_mark(c)) for name, color in JOB_COLORS.items()},
             "icon_clock": lambda: job_mark("#8FA3BF")}

# The skins' pictures on the new skin's screen: each staff member in the clothes of the skin.
SKINS = {
    "skin_doctorsclassic": PEOPLE["person_doctor"],
    "skin_doctorssurgeon": lambda: person("#4CAF7D", "#4CAF7D", "#2F3440", SKIN[1], "#2F2520", extra=stethoscope),
    "skin_doctorsgolden": lambda: person("#5BBF7A", "#3A4656", "#2F3440", SKIN[1], "#2F2520", extra=stethoscope,
                                         coat="#E9C54A", long_coat=True),
    "skin_chefsclassic": PEOPLE["person_cook"],
    "skin_chefsbistro": lambda: person("#2F3440", "#6F7480", "#2F3440", SKIN[1], None, hat=toque,
                                       extra=kerchief_and_buttons),
    "skin_cleanersclassic": PEOPLE["person_cleaner"],
    "skin_cleanersspring": lambda: person("#7CC48A", "#7CC48A", "#3A3450", SKIN[0], "#3A2A20",
                                          hat=cap("#B8E6C0"), extra=mop),
    "skin_cleanerstuxedo": lambda: person("#2A2A30", "#2A2A30", "#111114", SKIN[0], "#3A2A20",
                                          hat=cap("#FAFAFA"), extra=mop),
    "skin_guardsclassic": lambda: person("#8A8F99", "#5A5F69", "#2F3440", SKIN[2], None, hat=peaked_cap,
                                         extra=badge),
    "skin_guardsnight": lambda: person("#2E3B52", "#1F2838", "#1F2838", SKIN[2], None, hat=peaked_cap,
                                       extra=badge),
    "skin_guardsriot": lambda: person("#3A3F47", "#2A2E35", "#1A1C20", SKIN[2], None, hat=hard_hat,
                                      extra=badge),
}


# The patients' bubbles: a need's, a trait's and an intent's sign, each a round badge in its colour with a
# simple mark.
def sign_badge(color, mark):
    def draw():
        s = Svg(40, 40)
        s.circle(20, 20, 17, color)
        mark(s)
        return s
    return draw


PATIENT_SIGNS = {
    "need_hunger": sign_badge("#E9B531", lambda s: (s.ellipse(20, 22, 9, 6, "#FFFFFF"),
                                                    s.line(12, 12, 28, 12, "#FFFFFF", 3))),
    "need_hygiene": sign_badge("#5EC8E8", lambda s: s.path("M20,9 Q29,21 26,26 Q20,33 14,26 Q11,21 20,9 Z",
                                                           fill="#FFFFFF")),
    "need_sickness": sign_badge("#5BBF7A", lambda s: s.path("M16,10 L24,10 L24,16 L30,16 L30,24 L24,24 L24,30 "
                                                            "L16,30 L16,24 L10,24 L10,16 L16,16 Z", fill="#FFFFFF")),
    "trait_sleepless": sign_badge("#3949AB", lambda s: s.path("M24,9 Q12,12 14,24 Q18,32 29,28 Q18,26 24,9 Z",
                                                              fill="#F7C948")),
    "trait_restless": sign_badge("#D9893B", lambda s: s.path("M9,24 L15,14 L21,26 L27,14 L31,22", stroke="#FFFFFF",
                                                             stroke_width=3)),
    "trait_pacing": sign_badge("#8FA3BF", lambda s: (s.ellipse(15, 25, 4, 6, "#FFFFFF"),
                                                     s.ellipse(25, 15, 4, 6, "#FFFFFF"))),
    "trait_nervous": sign_badge("#FFB300", lambda s: s.path("M20,9 L20,23 M20,28 L20,30", stroke="#FFFFFF",
                                                            stroke_width=4, stroke_linecap="round")),
    "trait_smoker": sign_badge("#6F7480", lambda s: (s.rect(9, 22, 18, 5, "#FFFFFF"), s.rect(27, 22, 4, 5, "#E2574C"),
                                                     s.path("M29,18 Q26,14 29,10", stroke="#FFFFFF", stroke_width=2))),
    "trait_moodswings": sign_badge("#9C7FD6", lambda s: (s.circle(14, 20, 5, "#FFFFFF"),
                                                         s.circle(26, 20, 5, "#3A3450"))),
    "trait_tearful": sign_badge("#4F8FD6", lambda s: s.path("M20,10 Q27,21 24,25 Q20,29 16,25 Q13,21 20,10 Z",
                                                            fill="#CFE8FF")),
    "trait_withdrawn": sign_badge("#546E7A", lambda s: s.rect(12, 12, 16, 16, "#263238", rx=3)),
    # A discharged patient: the way out of the clinic.
    "exit_guest": sign_badge("#3FA35B", lambda s: s.path("M12,20 L26,20 M21,14 L27,20 L21,26 M29,11 L29,29",
                                                         stroke="#FFFFFF", stroke_width=3, stroke_linecap="round")),
    "intent_walk": sign_badge("#5BBF7A", lambda s: s.path("M10,20 L26,20 M20,13 L27,20 L20,27", stroke="#FFFFFF",
                                                          stroke_width=3, stroke_linecap="round")),
    "intent_smoke": sign_badge("#6F7480", lambda s: s.path("M14,28 Q10,22 16,18 Q22,14 18,9 M24,28 Q20,22 26,18",
                                                           stroke="#FFFFFF", stroke_width=3)),
    "intent_complain": sign_badge("#E2574C", lambda s: (s.rect(10, 11, 20, 13, "#FFFFFF", rx=4),
                                                        s.poly([(15, 24), (21, 24), (14, 30)], "#FFFFFF"))),
    "intent_faint": sign_badge("#C8644A", lambda s: s.path("M12,14 L18,20 M18,14 L12,20 M22,14 L28,20 M28,14 L22,20 "
                                                           "M14,27 L26,27", stroke="#FFFFFF", stroke_width=2.5)),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    drawings = {**PEOPLE, **FURNITURE, **GARBAGE, **PROPS, **FLOORS, **ICONS, **RESEARCH_ART, **SKINS, **TUTOR, **JOB_ICONS, **PROFILE_ART, **PATIENT_SIGNS,
                "floor_street": street}
    for name, draw in sorted(drawings.items()):
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(draw().text())


if __name__ == "__main__":
    main()
