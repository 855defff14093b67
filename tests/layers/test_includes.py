"""The layers of src/ may include only the layers below them.

    app -> toolkit, canvas, services -> engine;   backend/sdl -> engine;   backend/headless -> backend/sdl
    (the headless backend draws with the same software path), engine;   backend/web -> engine.

Only the executables' main.cpp (desktop) and web_main.cpp (browser) see the backends, and nothing
above src/backend/ includes SDL.
"""
import pathlib
import re
import tempfile
import unittest

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"
PROJECT_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include\s+"([a-z_]+(?:/(?:sdl|headless|web))?)/', re.M)
SDL_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include\s+[<"]SDL', re.M)

# layer folder -> the layer folders its files may include
ALLOWED = {
    "engine": {"engine"},
    "toolkit": {"toolkit", "engine"},
    "canvas": {"canvas", "engine"},
    "services": {"services", "engine"},
    "backend/sdl": {"backend/sdl", "engine"},
    "backend/headless": {"backend/headless", "backend/sdl", "engine"},
    "backend/web": {"backend/web", "engine"},
    "app": {"app", "toolkit", "canvas", "services", "engine"},
}
MAINS = {pathlib.Path("app") / "main.cpp", pathlib.Path("app") / "web_main.cpp"}


def layer_of(relative):
    relative = relative.as_posix()
    for layer in sorted(ALLOWED, key=len, reverse=True):
        if relative.startswith(layer + "/"):
            return layer
    return None


def included_layer(target):
    # "backend/sdl/X.h" -> "backend/sdl"; "engine/X.h" -> "engine"
    return target if target.startswith("backend/") else target.split("/")[0]


def violations(src):
    found = []
    for path in sorted(src.rglob("*")):
        relative = path.relative_to(src)
        if path.suffix not in (".h", ".cpp") or relative in MAINS:
            continue
        layer = layer_of(relative)
        if layer is None:
            found.append(f"{relative}: not in a layer folder")
            continue
        text = path.read_text(encoding="utf-8")
        for match in PROJECT_INCLUDE.finditer(text):
            target = included_layer(match.group(1))
            if target not in ALLOWED[layer]:
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{relative}:{line}: {layer} includes {target}")
        if not layer.startswith("backend/") and SDL_INCLUDE.search(text):
            found.append(f"{relative}: includes SDL above the backends")
    return found


class LayerIncludes(unittest.TestCase):
    def test_every_include_points_down(self):
        self.assertEqual(violations(SRC), [])

    def test_an_upward_include_or_sdl_above_the_backends_is_reported(self):
        files = {
            "engine/Good.h": '#include "engine/Other.h"\n',
            "engine/Up.cpp": '#include "engine/Up.h"\n\n#include "app/ui/MyButton.h"\n',
            "toolkit/Sdl.cpp": "#include <SDL.h>\n",
            "services/Backend.cpp": '#include "backend/sdl/SdlBackend.h"\n',
            "backend/headless/Soft.cpp": '#include "backend/sdl/SdlRenderer.h"\n',
            "backend/sdl/Up.cpp": '#include "backend/headless/Script.h"\n',
            "backend/web/Desktop.cpp": '#include "backend/sdl/Desktop.h"\n',
            "app/web_main.cpp": '#include "backend/web/WebBackend.h"\n',
            "app/main.cpp": '#include "backend/sdl/SdlBackend.h"\n',
            "misc/Stray.h": "",
        }
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            self.assertEqual(violations(root), [
                "backend/sdl/Up.cpp:1: backend/sdl includes backend/headless",
                "backend/web/Desktop.cpp:1: backend/web includes backend/sdl",
                "engine/Up.cpp:3: engine includes app",
                "misc/Stray.h: not in a layer folder",
                "services/Backend.cpp:1: services includes backend/sdl",
                "toolkit/Sdl.cpp: includes SDL above the backends",
            ])


if __name__ == "__main__":
    unittest.main()
