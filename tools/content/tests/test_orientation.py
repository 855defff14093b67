"""A long animal standing on end is caught; one lying along the ground passes."""
import unittest

from PIL import Image, ImageDraw

from contentlib import orientation


def Ellipse(w, h, angle=0):
    img = Image.new("RGBA", (max(w, h) * 2, max(w, h) * 2), (0, 0, 0, 0))
    cx, cy = img.width // 2, img.height // 2
    ImageDraw.Draw(img).ellipse([cx - w // 2, cy - h // 2, cx + w // 2, cy + h // 2], fill=(0, 160, 80, 255))
    return img.rotate(angle, expand=True)


class Turned(unittest.TestCase):
    def test_a_long_animal_must_lie_along_the_ground(self):
        cases = [("lying", Ellipse(300, 100), "long", False), ("on end", Ellipse(100, 300), "long", True),
                 ("tilted steeply", Ellipse(300, 100, 60), "long", True), ("tilted a little", Ellipse(300, 100, 15), "long", False),
                 ("a tall animal not marked long", Ellipse(100, 300), None, False)]
        for name, img, body, turned in cases:
            with self.subTest(name):
                layer = {"body": body} if body else {}
                self.assertEqual(orientation.TurnedReason(layer, img) is not None, turned)


if __name__ == "__main__":
    unittest.main()
