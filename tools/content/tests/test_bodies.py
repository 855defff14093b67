"""A card of an animal set that shows only its animal's head stops the build unless it
says why; whole animals, drawn or from the emoji set, pass."""
import unittest

from contentlib import bodies


class HeadOnly(unittest.TestCase):
    def test_a_head_alone_needs_a_reason(self):
        cases = [
            ("a whole animal of the emoji set", {"emoji": "dog"}, 0),
            ("a drawn animal", {"art": "animals/wolf"}, 0),
            ("a head of the set", {"emoji": "wolf"}, 1),
            ("a face of the set", {"emoji": "cow-face"}, 1),
            ("a head with its reason", {"emoji": "lion", "headOnly": "no whole lion is drawn yet"}, 0),
            ("a head marked without a reason", {"emoji": "lion", "headOnly": True}, 1),
            ("a head marked with an empty reason", {"emoji": "lion", "headOnly": " "}, 1),
            ("a composed card with a head among its layers",
             {"demo": True, "layers": [{"emoji": "owl"}, {"emoji": "fox"}, {"emoji": "panda"}]}, 2),
        ]
        for name, card, problems in cases:
            with self.subTest(name):
                found = bodies.Problems("AnimalsForest/x", card)
                self.assertEqual(len(found), problems, found)
                for problem in found:
                    self.assertTrue(problem.startswith("AnimalsForest/x: "), problem)


if __name__ == "__main__":
    unittest.main()
