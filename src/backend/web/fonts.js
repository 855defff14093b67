// The content's font files as the page's font faces, for the text canvas: each file one family,
// registered once. The page loads every font of a folder before the program starts
// (tavimoLoadFonts), so that the first texts are drawn in their own font.
Module["tavimoFontFamily"] = function (path) {
  const families = Module.tavimoFamilies || (Module.tavimoFamilies = {});
  if (path in families) return families[path];
  let family = null;
  try {
    const face = new FontFace("tavimo-font-" + Object.keys(families).length, FS.readFile(path));
    document.fonts.add(face);
    face.load();
    family = '"' + face.family + '"';
  } catch (error) {
    console.warn("font " + path + ": " + error);
  }
  families[path] = family;
  return family;
};

Module["tavimoLoadFonts"] = function (folder) {
  let names = [];
  try {
    names = FS.readdir(folder).filter(name => /\.(ttf|otf)$/i.test(name));
  } catch (error) {
    return Promise.resolve();
  }
  for (const name of names) Module.tavimoFontFamily(folder + "/" + name);
  return document.fonts.ready;
};
