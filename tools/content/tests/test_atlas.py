"""Atlas packing keeps every sprite inside the texture and apart from its neighbours."""
import itertools
import unittest

from contentlib import atlas


class Packing(unittest.TestCase):
    def test_sprites_never_touch_and_stay_inside(self):
        sizes = {f"s{i}": (w, h) for i, (w, h) in enumerate([(200, 200)] * 7 + [(240, 240), (128, 128), (184, 72), (96, 96), (1020, 10)])}
        places, (tex_w, tex_h) = atlas.Pack(sizes, 1024)
        rects = {n: (x, y, x + sizes[n][0], y + sizes[n][1]) for n, (x, y) in places.items()}
        for r in rects.values():
            self.assertGreaterEqual(min(r[0], r[1]), atlas.PADDING_PX)
            self.assertLessEqual(r[2], tex_w - atlas.PADDING_PX)
            self.assertLessEqual(r[3], tex_h - atlas.PADDING_PX)
        for (a, ra), (b, rb) in itertools.combinations(rects.items(), 2):
            apart = (ra[2] + atlas.PADDING_PX <= rb[0] or rb[2] + atlas.PADDING_PX <= ra[0]
                     or ra[3] + atlas.PADDING_PX <= rb[1] or rb[3] + atlas.PADDING_PX <= ra[1])
            self.assertTrue(apart, f"{a} and {b} are closer than the padding")

    def test_a_sprite_wider_than_the_atlas_is_an_error(self):
        with self.assertRaises(ValueError):
            atlas.Pack({"wide": (1023, 8)}, 1024)


if __name__ == "__main__":
    unittest.main()
