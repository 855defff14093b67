"""Authored picture centres: the file the app's image-centre tool writes is read as it
stands, a malformed one stops the build, and an authored centre wins over the
worked-out one in the picture's per-image text."""
import json
import os
import tempfile
import unittest
from unittest import mock

from contentlib import centers, jobs, pictures

# As `tavimo --author` writes it (ImageCenterFile::Format).
APP_FILE = """{
  "AnimalsHome/Images/dog": {"x": -37.500, "y": 30.556, "z": 1.70},
  "AnimalsHome/Images/cat": {"x": 0.000, "y": -4.000, "z": 0.00}
}
"""


class Reading(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, "image-centers.json")

    def tearDown(self):
        self.dir.cleanup()

    def Load(self, text):
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(text)
        return centers.Load(self.path)

    def test_the_apps_file_reads_as_written_and_no_file_is_no_centres(self):
        self.assertEqual(self.Load(APP_FILE), {"AnimalsHome/Images/dog": {"x": -37.5, "y": 30.556, "z": 1.7},
                                               "AnimalsHome/Images/cat": {"x": 0.0, "y": -4.0, "z": 0.0}})
        self.assertEqual(centers.Load(os.path.join(self.dir.name, "none.json")), {})

    def test_a_malformed_file_or_entry_is_an_error_that_names_it(self):
        for text, fault in [("{", "image-centers.json"), ("[1, 2]", "not a JSON object"),
                            ('{"A/Images/a": {"x": 1}}', "A/Images/a: needs x and y"),
                            ('{"A/Images/a": {"x": "1", "y": 0}}', "x is not a number"),
                            ('{"A/Images/a": {"x": 0, "y": 140}}', "y = 140 is outside -100..100"),
                            ('{"A/Images/a": {"x": 0, "y": 0, "z": 3}}', "z = 3 is outside 0..2")]:
            with self.subTest(text=text), self.assertRaisesRegex(centers.CentersError, fault):
                self.Load(text)

    def test_an_entry_for_a_picture_the_tree_does_not_have_is_reported(self):
        found = self.Load(APP_FILE)
        self.assertEqual(centers.Unknown(found, {"AnimalsHome/Images/dog": 1.5}),
                         ["image-centers.json: AnimalsHome/Images/cat: no such picture"])


class PictureText(unittest.TestCase):
    def Meta(self, meta):
        """The per-image text the picture job writes for a picture whose animal sits left of centre."""
        with tempfile.TemporaryDirectory() as d:
            out = [os.path.join(d, "p.jpg"), os.path.join(d, "p.json")]
            with mock.patch.object(jobs.pictures, "Compose", return_value=(None, [(0, 0, 512, 512)])), \
                    mock.patch.object(jobs.pictures, "SaveJpeg"):
                jobs._Picture(out, {"scene": {}, "aspect": 1.5, "seed": "s", "meta": meta})
            with open(out[1], encoding="utf-8") as f:
                return json.load(f)

    def test_a_product_name_drawn_in_counts_in_the_point_of_interest(self):
        # The name high up, the vehicles low down: the centre lies between them, not on the vehicles.
        _, boxes = pictures.Compose({"background": "road", "layers": [], "title": {"text": "Kirrun", "y": 0.22}},
                                    300, 200, "s")
        self.assertEqual(len(boxes), 1)
        top, bottom = boxes[0][1], boxes[0][3]
        self.assertLess(top, 0.22 * 200)
        self.assertLessEqual(bottom, 0.22 * 200 + 10)
        with tempfile.TemporaryDirectory() as d:
            out = [os.path.join(d, "p.jpg"), os.path.join(d, "p.json")]
            vehicles = (30, 140, 270, 180)
            with mock.patch.object(jobs.pictures, "Compose", return_value=(None, [vehicles, boxes[0]])), \
                    mock.patch.object(jobs.pictures, "SaveJpeg"):
                jobs._Picture(out, {"scene": {}, "aspect": 1.5, "seed": "s", "meta": {}})
            with open(out[1], encoding="utf-8") as f:
                y = json.load(f)["imageCenter"]["y"]
        self.assertGreater(y, pictures.CenterPercent(vehicles, 300, 200)[1] + 20)

    def test_an_authored_centre_wins_over_the_worked_out_one(self):
        self.assertNotEqual(self.Meta({})["imageCenter"]["x"], 0)
        authored = {"x": 12.5, "y": -3.0, "z": 1.6}
        self.assertEqual(self.Meta({"imageCenter": authored})["imageCenter"], authored)


if __name__ == "__main__":
    unittest.main()
