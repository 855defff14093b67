// The page (TAVIMO_PAGE, default build-web/page) played in Debian's Chromium, as a parent and a
// child would: by touch on a tablet-sized page held upright and sideways, and with a mouse. The
// figures a visit gives (download, time to the menu, frame times of the slide show) are printed,
// not asserted; the screenshots land in TAVIMO_SCREENSHOTS (default build-web/screenshots).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";
import { servePage } from "./server.js";

const ROOT = resolve(import.meta.dirname, "../..");
const PAGE = resolve(process.env.TAVIMO_PAGE || join(ROOT, "build-web/page"));
const SHOTS = resolve(process.env.TAVIMO_SCREENSHOTS || join(ROOT, "build-web/screenshots"));
const PORTS = [8700, 8701, 8702, 8703, 8704, 8705, 8706, 8707, 8708, 8709];
const LANDSCAPE = { width: 1024, height: 768 };
const PORTRAIT = { width: 768, height: 1024 };
// A day on which the app has run before (no first-day prompts) and no interstitial is due yet.
const DAY = "2026-03-02";

const CHROMIUM_ARGS = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync"];
if (process.getuid && process.getuid() === 0) CHROMIUM_ARGS.push("--no-sandbox");

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

async function firstFreePort() {
  for (const port of PORTS) {
    try {
      return await servePage(PAGE, port);
    } catch (error) {
      if (error.code !== "EADDRINUSE") throw error;
    }
  }
  throw new Error("no free port in 8700-8709");
}

// One browser profile (its storage, its service worker) for a group of tests.
class Browser {
  static async open(server, viewport, touch) {
    const profile = mkdtempSync(join(tmpdir(), "tavimo-chromium-"));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath(), headless: true, args: CHROMIUM_ARGS, viewport, hasTouch: touch,
      deviceScaleFactor: 1,
    });
    // Links out of the page reach no network here: each answers with a page of its own.
    await context.route(url => !url.href.startsWith(server.url),
                        route => route.fulfill({ contentType: "text/plain", body: "a page out of Tavimo" }));
    return new Browser(server, context, profile);
  }

  constructor(server, context, profile) {
    this.server = server;
    this.context = context;
    this.profile = profile;
    this.page = context.pages()[0];
    this.log = [];
    this.page.on("console", message => this.log.push(message.text()));
    this.page.on("pageerror", error => this.log.push("PAGE ERROR: " + error.message));
  }

  async close() {
    await this.context.close();
    rmSync(this.profile, { recursive: true, force: true });
  }

  // Loads the page and waits for its first drawn frame; the milliseconds that took.
  async visit(options = "") {
    this.log.length = 0;
    const began = Date.now();
    await this.page.goto(this.server.url + "?date=" + DAY + options);
    await this.page.waitForFunction(() => globalThis.Module?.tavimoStarted && Module._tavimo_frames_drawn() > 0, null,
                                    { timeout: 60000 });
    return Date.now() - began;
  }

  logged(text) {
    return this.log.filter(line => line.includes(text)).length;
  }

  async waitForLog(text, count = 1, timeout = 20000) {
    const until = Date.now() + timeout;
    while (this.logged(text) < count) {
      if (Date.now() > until) throw new Error(`no "${text}" (x${count}) in the page's log:\n` + this.log.slice(-30).join("\n"));
      await this.page.waitForTimeout(50);
    }
  }

  async scene() {
    return this.page.evaluate(() => Module._tavimo_active_scene());
  }

  async waitForScene(index, timeout = 15000) {
    await this.page.waitForFunction(i => Module._tavimo_active_scene() === i, index, { timeout });
  }

  // Where the object named `name` is tapped now, in the page's CSS pixels; null when it is not on screen.
  async where(name) {
    return this.page.evaluate(objectName => {
      const xy = Module._malloc(8);
      const found = Module.ccall("tavimo_tap_point", "number", ["string", "number"], [objectName, xy]);
      const x = Module.HEAPF32[xy >> 2], y = Module.HEAPF32[(xy >> 2) + 1];
      Module._free(xy);
      const scale = Module.canvas.clientWidth / Module.canvas.width;
      return found ? { x: x * scale, y: y * scale } : null;
    }, name);
  }

  async whereSure(name, timeout = 10000) {
    const until = Date.now() + timeout;
    for (;;) {
      const point = await this.where(name);
      if (point) return point;
      if (Date.now() > until) throw new Error(name + " is not on screen");
      await this.page.waitForTimeout(100);
    }
  }

  async touch(name) {
    const at = await this.whereSure(name);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async click(name) {
    const at = await this.whereSure(name);
    await this.page.mouse.click(at.x, at.y);
  }

  // A finger from one point to another in `steps` moves (CSS pixels).
  async swipe(from, to, steps = 8) {
    const cdp = await this.context.newCDPSession(this.page);
    const point = t => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(0) });
    for (let i = 1; i <= steps; ++i) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(i / steps) });
      await this.page.waitForTimeout(16);
    }
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
  }

  // A finger held on the object named `name` for `seconds`.
  async touchHold(name, seconds) {
    const at = await this.whereSure(name);
    const cdp = await this.context.newCDPSession(this.page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
    await this.page.waitForTimeout(seconds * 1000);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
  }

  async shot(name) {
    mkdirSync(SHOTS, { recursive: true });
    await this.page.screenshot({ path: join(SHOTS, name + ".png") });
  }

  storedPreferences() {
    return this.page.evaluate(() => {
      const key = Object.keys(localStorage).find(k => k.startsWith("tavimo:"));
      return key ? JSON.parse(localStorage.getItem(key)) : {};
    });
  }
}

// Plays the exam that is on screen to its end by touch: each question's right card is the one
// the exam loaded it for; a card tapped in vain is tried no more in that question.
async function playExam(browser) {
  const QUESTION = "*".repeat(40);
  for (let question = 1; browser.logged("Exam finished:") === 0; ++question) {
    await browser.waitForLog(QUESTION, question, 30000).catch(error => {
      if (browser.logged("Exam finished:") === 0) throw error;
    });
    if (browser.logged("Exam finished:") > 0) break;
    const loads = browser.log.filter(line => line.includes("rightScreenCardIdx="));
    const right = Number(/rightScreenCardIdx=(\d+)/.exec(loads.at(-1))[1]);
    const order = [right, 0, 1, 2, 3].filter((card, i, all) => all.indexOf(card) === i);
    for (const card of order) {
      if (browser.logged(QUESTION) > question || browser.logged("Exam finished:") > 0) break;
      const name = "examCard" + card;
      if (!(await browser.where(name))) continue;
      await browser.page.waitForTimeout(700);  // the cards fly in first
      await browser.touch(name);
      await browser.page.waitForTimeout(1500);
    }
  }
  const [, questions, errors, stars] = /Exam finished: (\d+) questions, (\d+) with errors, (\d+) stars/
    .exec(browser.log.find(line => line.includes("Exam finished:")));
  return { questions: Number(questions), errors: Number(errors), stars: Number(stars) };
}

// Touches the rising balloons, one after another, until one pops.
async function popABalloon(browser) {
  for (let attempt = 0; browser.logged("Balloon Clicked!") === 0; ++attempt) {
    if (attempt > 60) throw new Error("no balloon popped:\n" + browser.log.slice(-20).join("\n"));
    for (let i = 0; i < 40 && browser.logged("Balloon Clicked!") === 0; ++i) {
      const at = await browser.where("Balloon_" + i);
      if (at) await browser.page.touchscreen.tap(at.x, at.y);
    }
    await browser.page.waitForTimeout(250);
  }
  await browser.shot("balloons-landscape");
}

let server;
before(async () => {
  server = await firstFreePort();
});
after(async () => {
  await server.close();
});

describe("a tablet held sideways, played by touch", () => {
  let browser;
  before(async () => {
    browser = await Browser.open(server, LANDSCAPE, true);
  });
  after(async () => {
    await browser?.close();
  });

  test("the first visit keeps the page, and a visit from the cache shows the menu", async () => {
    const before = server.served.bytes;
    const firstMs = await browser.visit();
    const downloaded = server.served.bytes - before;
    assert.equal(await browser.scene(), 0);
    const cachedMs = await browser.visit();
    assert.equal(server.served.bytes - before, downloaded, "a cached visit downloads nothing");
    console.log(`# first visit: ${(downloaded / 1e6).toFixed(1)} MB downloaded, menu after ${firstMs} ms; ` +
                `from the cache: menu after ${cachedMs} ms`);
    await browser.page.waitForTimeout(1500);
    await browser.shot("menu-landscape");
  });

  test("sound is heard from the first touch on, not before", async () => {
    // The study screen speaks its first card by itself: before any touch, silently.
    await browser.visit("&scene=1");
    await browser.waitForLog("Loading Card: ");
    await browser.page.waitForTimeout(3000);
    const heard = () => browser.page.evaluate(() => Module.tavimoAudio.started);
    assert.equal(await heard(), 0);
    // The swipe's touch lets the page's sound start; the next card speaks when it comes to rest.
    await browser.swipe({ x: 800, y: 400 }, { x: 200, y: 400 });
    await browser.page.waitForFunction(() => Module.tavimoAudio.started > 0, null, { timeout: 10000 });
  });

  test("a tile opens its set, a swipe brings the next card, the exam ends in stars and balloons, kept after a reload",
       async () => {
    await browser.visit();
    await browser.touch("AnimalsHome");
    await browser.waitForScene(1);
    await browser.waitForLog("Loading Card: ");
    await browser.page.waitForTimeout(1500);
    await browser.shot("study-landscape");
    const loaded = browser.logged("Loading Card: ");
    await browser.swipe({ x: 800, y: 400 }, { x: 200, y: 400 });
    await browser.waitForLog("Loading Card: ", loaded + 1);

    await browser.touch("buttonQuestion");
    await browser.touch("buttonExam");
    await browser.waitForScene(2);
    const result = await playExam(browser);
    assert.ok(result.questions >= 6, `${result.questions} questions`);
    assert.ok(result.stars >= 1 && result.stars <= 3, `${result.stars} stars`);
    await popABalloon(browser);
    await browser.waitForScene(0, 40000);
    assert.equal((await browser.storedPreferences())["stars:AnimalsHome-EN"]?.[1], result.stars);

    await browser.visit();
    await browser.waitForLog(`* LittleStars AnimalsHome: ${result.stars}`);
    await browser.page.waitForTimeout(1000);
    await browser.shot("menu-stars-landscape");
  });
});

describe("a tablet held upright, played by touch", () => {
  let browser;
  before(async () => {
    browser = await Browser.open(server, PORTRAIT, true);
  });
  after(async () => {
    await browser?.close();
  });

  test("the page fills the screen and follows a turn of the tablet", async () => {
    await browser.visit();
    const size = () => browser.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepEqual(await size(), [PORTRAIT.width, PORTRAIT.height]);
    await browser.page.waitForTimeout(1500);
    await browser.shot("menu-portrait");
    await browser.page.setViewportSize(LANDSCAPE);
    await browser.page.waitForFunction(w => Module.canvas.width === w, LANDSCAPE.width);
    assert.deepEqual(await size(), [LANDSCAPE.width, LANDSCAPE.height]);
    await browser.page.setViewportSize(PORTRAIT);
    await browser.page.waitForFunction(w => Module.canvas.width === w, PORTRAIT.width);
  });

  test("the settings keep a changed switch across a reload", async () => {
    const stored = () => browser.page.evaluate(() => {
      const key = Object.keys(localStorage).find(k => k.startsWith("tavimo:"));
      return key ? JSON.parse(localStorage.getItem(key)).CapitalLetters?.[1] : undefined;
    });
    const toggled = async changedFrom => {
      await browser.touch("switchCapitalLetters");
      await browser.page.waitForFunction(old => {
        const key = Object.keys(localStorage).find(k => k.startsWith("tavimo:"));
        const value = key && JSON.parse(localStorage.getItem(key)).CapitalLetters;
        return value && value[1] !== old;
      }, changedFrom ?? null);
      return stored();
    };
    await browser.visit();
    await browser.touch("buttonLanguage");
    await browser.waitForScene(4);
    await browser.page.waitForTimeout(1000);
    // The first visit offers the settings lock; a grown-up's hold answers "not now" for good.
    await browser.shot("settings-lock-offer-portrait");
    await browser.touchHold("buttonNotNow", 2.5);
    await browser.waitForLog("* Settings lock offer: not now");
    await browser.page.waitForTimeout(500);
    await browser.shot("settings-portrait");
    const first = await toggled(await stored());
    // After a reload the switch starts from the stored state: a tap turns it back.
    await browser.visit("&scene=4");
    await browser.page.waitForTimeout(1000);
    assert.equal(await stored(), first);
    assert.equal(await toggled(first), 1 - first);
  });

  test("a link out of the about screen waits for the gate and opens in a new tab", async () => {
    await browser.visit();
    await browser.page.waitForTimeout(1000);
    await browser.touchHold("buttonAbout", 2.5);
    await browser.waitForScene(3);
    await browser.page.waitForTimeout(1000);
    await browser.shot("about-portrait");
    await browser.touch("buttonWebsite");
    await browser.waitForLog("* ParentalGate: digits ");
    await browser.page.waitForTimeout(800);
    await browser.shot("gate-portrait");
    assert.equal(browser.logged("OpenURL:"), 0);
    const digits = /digits (\d+)/.exec(browser.log.find(line => line.includes("* ParentalGate: digits ")))[1];
    const opened = browser.context.waitForEvent("page");
    for (const digit of digits) {
      await browser.touch("digit" + digit);
      await browser.page.waitForTimeout(200);
    }
    const tab = await opened;
    await tab.waitForLoadState();
    await browser.waitForLog("OpenURL: ");
    const url = /OpenURL: (\S+)/.exec(browser.log.find(line => line.includes("OpenURL: ")))[1];
    assert.equal(tab.url(), url);
    await tab.close();
  });
});

describe("a desktop browser, played with the mouse", () => {
  let browser;
  before(async () => {
    browser = await Browser.open(server, { width: 1280, height: 720 }, false);
  });
  after(async () => {
    await browser?.close();
  });

  test("the slide show plays from a click, each frame timed", async () => {
    await browser.visit();
    await browser.click("AnimalsHome");
    await browser.waitForScene(1);
    await browser.page.waitForTimeout(1500);
    await browser.click("buttonSlideShowSmall");
    await browser.click("buttonSlideShowConfirm");
    await browser.waitForScene(5);
    // Over six seconds of the show: the engine's time in each animation frame (its script and
    // drawing calls) and the time between presented frames.
    const { work, gaps } = await browser.page.evaluate(() => new Promise(done => {
      const work = [], gaps = [];
      let last = performance.now();
      const until = last + 6000;
      const sample = now => {
        work.push(Module._tavimo_last_frame_ms());
        gaps.push(now - last);
        last = now;
        if (now < until) requestAnimationFrame(sample);
        else done({ work, gaps });
      };
      requestAnimationFrame(sample);
    }));
    const describe = values => {
      const sorted = [...values].sort((a, b) => a - b);
      const at = q => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
      const over = values.filter(v => v > 16.7).length;
      return `median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms, longest ${at(1)} ms, ${over} over 16.7 ms`;
    };
    console.log(`# slide show at 1280x720, ${work.length} frames: engine work ${describe(work)}; ` +
                `between presented frames ${describe(gaps)}`);
    await browser.shot("slideshow-desktop");
    assert.equal(browser.log.filter(line => line.startsWith("PAGE ERROR")).length, 0, browser.log.join("\n"));
  });
});
