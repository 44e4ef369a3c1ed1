// Drives the staff desk page in headless Chromium through the DevTools
// protocol (Node's own WebSocket): logs in, waits for the tiles, sends a
// message to one workstation, waits for a state change, checks that no
// text became markup, and saves a screenshot.
//   node --experimental-websocket desk_page_driver.mjs DEVTOOLS_PORT PAGE_URL USER PASSWORD SCREENSHOT STEP_FILE
// STEP_FILE: the driver writes "ready" there once the message is sent and
// waits for "changed" before looking for the state change.
import { readFileSync, writeFileSync } from 'node:fs';

const [port, url, user, password, screenshot, stepFile] = process.argv.slice(2);
const fail = (why) => { console.error('page: ' + why); process.exit(1); };
const deadline = Date.now() + 90000;
setTimeout(() => fail('the page driver ran out of time'), 90000).unref();

const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
const page = targets.find((t) => t.type === 'page');
if (!page) fail('no page target');
const socket = new WebSocket(page.webSocketDebuggerUrl);
await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
let next = 1;
const waiting = new Map();
const console_ = [];
socket.onmessage = (event) => {
  const message = JSON.parse(event.data);
  if (message.id && waiting.has(message.id)) {
    waiting.get(message.id)(message);
    waiting.delete(message.id);
  } else if (message.method === 'Runtime.consoleAPICalled' || message.method === 'Runtime.exceptionThrown') {
    console_.push(JSON.stringify(message.params).slice(0, 300));
  }
};
const call = (method, params = {}) => new Promise((resolve) => {
  const id = next++;
  waiting.set(id, (m) => resolve(m));
  socket.send(JSON.stringify({ id, method, params }));
});
const evaluate = async (expression) => {
  const answer = await call('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
  if (answer.result?.exceptionDetails) fail('script error: ' + JSON.stringify(answer.result.exceptionDetails).slice(0, 400));
  return answer.result?.result?.value;
};
const until = async (what, expression) => {
  while (Date.now() < deadline) {
    if (await evaluate(expression)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  fail(what + '; console: ' + console_.join(' | '));
};

await call('Runtime.enable');
await call('Page.enable');
await call('Emulation.setDeviceMetricsOverride', { width: 1024, height: 768, deviceScaleFactor: 1, mobile: false });
await call('Page.navigate', { url });
await until('the page did not load', `document.readyState === 'complete' && !!document.getElementById('login')`);
await evaluate(`document.getElementById('user').value = ${JSON.stringify(user)};
  document.getElementById('password').value = ${JSON.stringify(password)};
  document.getElementById('login').requestSubmit(); true`);
await until('no tiles appeared', `document.querySelectorAll('#tiles .tile').length >= 3`);
console.log('tiles: ' + await evaluate(`[...document.querySelectorAll('#tiles .tile')].map((t) => t.dataset.name + '=' + t.className).join(' ')`));
// A program's title with markup is text, never an element.
const hostile = await evaluate(`({ images: document.querySelectorAll('#tiles img, #tiles script, #tiles b').length,
  text: document.getElementById('tiles').textContent, fired: !!window.deskPwned })`);
if (hostile.images !== 0 || hostile.fired) fail('markup from the broker became elements: ' + JSON.stringify(hostile));
if (!hostile.text.includes('<img src=x onerror=window.deskPwned=1>')) fail('the title is not shown as text: ' + hostile.text);
if (!(await evaluate(`document.querySelector('.tile.offline') !== null`))) fail('no tile shown offline');
// One workstation selected, with the keyboard's way (a check box), and a message sent.
await evaluate(`const box = document.querySelector('#tiles .tile[data-name="ws-1"] input');
  box.click(); document.getElementById('text').value = 'The library closes in 15 minutes';
  document.querySelector('button[data-action="message"]').click(); true`);
writeFileSync(stepFile, 'ready\n');
while (!readFileSync(stepFile, 'utf8').includes('changed')) {
  if (Date.now() > deadline) fail('the test did not change a state');
  await new Promise((r) => setTimeout(r, 100));
}
await until('the state change did not show', `document.querySelector('#tiles .tile[data-name="ws-2"]')?.classList.contains('in-use')`);
await until('the answer did not show', `document.getElementById('answers').textContent.includes('ws-1: ')`);
console.log('answers: ' + await evaluate(`document.getElementById('answers').textContent`));
const shot = await call('Page.captureScreenshot', { format: 'png' });
writeFileSync(screenshot, Buffer.from(shot.result.data, 'base64'));
console.log('screenshot: ' + screenshot);
socket.close();
process.exit(0);
