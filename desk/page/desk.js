// The Kestrix staff desk: every workstation's state from kestrix/+/state,
// commands to kestrix/<name>/command, answers from kestrix/+/reply. Every
// text from the broker is shown with textContent, never as markup.
'use strict';

(function () {
  const stations = new Map(); // name -> {state, receivedAt}
  const selected = new Set();
  const pending = new Map(); // command id -> workstation name
  let client = null;
  let counter = 0;

  const $ = (id) => document.getElementById(id);

  function setLink(text, down) {
    $('link').textContent = text;
    $('link').classList.toggle('down', down);
  }

  function defaultBroker() {
    const secure = location.protocol === 'https:';
    const host = location.host || 'localhost:8884';
    return (secure ? 'wss://' : 'ws://') + host + '/';
  }

  // Seconds left now: the report's figure less the time since it was made.
  function secondsLeft(entry) {
    const s = entry.state;
    if (s.state !== 'in-use' || typeof s.secondsLeft !== 'number') return null;
    const gone = Math.floor((Date.now() - entry.receivedAt) / 1000);
    return Math.max(0, s.secondsLeft - gone);
  }

  function clock(seconds) {
    const h = Math.floor(seconds / 3600);
    const m = Math.floor((seconds % 3600) / 60);
    const s = seconds % 60;
    return [h, m, s].map((n) => String(n).padStart(2, '0')).join(':');
  }

  const stateWords = {
    'free': 'free', 'in-use': 'in use', 'lockout': 'locked out',
    'missing': 'Kestrix missing', 'offline': 'offline',
  };

  function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  function render() {
    const filter = $('filter').value;
    const sort = $('sort').value;
    let names = [...stations.keys()];
    if (filter !== 'all') names = names.filter((n) => stations.get(n).state.state === filter);
    names.sort((a, b) => {
      if (sort === 'left') {
        const la = secondsLeft(stations.get(a)); const lb = secondsLeft(stations.get(b));
        return (la === null ? Infinity : la) - (lb === null ? Infinity : lb) || a.localeCompare(b);
      }
      if (sort === 'state') {
        return String(stations.get(a).state.state).localeCompare(String(stations.get(b).state.state)) ||
          a.localeCompare(b);
      }
      return a.localeCompare(b, undefined, { numeric: true });
    });
    const list = $('tiles');
    const focused = document.activeElement && document.activeElement.dataset.station;
    list.replaceChildren();
    for (const name of names) {
      const entry = stations.get(name);
      const s = entry.state;
      const known = Object.prototype.hasOwnProperty.call(stateWords, s.state) ? s.state : 'missing';
      const tile = element('li', 'tile ' + known);
      tile.dataset.name = name;
      const label = element('label');
      const box = element('input');
      box.type = 'checkbox';
      box.checked = selected.has(name);
      box.dataset.station = name;
      box.addEventListener('change', () => {
        if (box.checked) selected.add(name); else selected.delete(name);
        $('selected-count').textContent = String(selected.size);
      });
      label.append(box, element('span', 'name', name), element('span', 'state', stateWords[known] || String(s.state)));
      tile.append(label);
      if (s.state === 'in-use') {
        tile.append(element('p', 'detail', 'Timer ' + (s.slot ?? '?') + (s.program ? ': ' + s.program : '')));
        const left = secondsLeft(entry);
        tile.append(element('p', 'left', left === null ? 'open' : clock(left)));
        if (s.startedAt) tile.append(element('p', 'detail', 'since ' + new Date(s.startedAt).toLocaleTimeString()));
      } else if (s.at) {
        tile.append(element('p', 'detail', 'as of ' + new Date(s.at).toLocaleTimeString()));
      }
      list.append(tile);
      if (focused === name) box.focus();
    }
    $('selected-count').textContent = String(selected.size);
  }

  function answer(text, refused) {
    const li = element('li', refused ? 'refused' : '', text);
    $('answers').prepend(li);
    while ($('answers').children.length > 50) $('answers').lastChild.remove();
  }

  function act(action) {
    if (!client || !client.connected) { answer('The broker cannot be reached.', true); return; }
    if (selected.size === 0) { answer('No workstation is selected.', true); return; }
    const base = { by: $('user').value, action, at: new Date().toISOString() };
    if (action === 'add-minutes') base.minutes = Number($('minutes').value);
    if (action === 'message') base.text = $('text').value;
    for (const name of selected) {
      const id = 'desk-' + Date.now().toString(36) + '-' + (counter++);
      pending.set(id, name);
      client.publish('kestrix/' + name + '/command', JSON.stringify({ id, ...base }),
        { qos: 1, properties: { messageExpiryInterval: 60 } });
    }
  }

  function message(topic, payload) {
    const parts = topic.split('/');
    if (parts.length !== 3 || parts[0] !== 'kestrix') return;
    const name = parts[1];
    let body;
    try { body = JSON.parse(new TextDecoder().decode(payload)); } catch (e) { return; }
    if (body === null || typeof body !== 'object') return;
    if (parts[2] === 'state') {
      stations.set(name, { state: body, receivedAt: Date.now() });
      render();
    } else if (parts[2] === 'reply' && pending.has(body.id)) {
      pending.delete(body.id);
      answer(name + ': ' + (body.ok ? 'done' : 'refused: ' + String(body.why)), !body.ok);
    }
  }

  $('broker').value = defaultBroker();
  $('login').addEventListener('submit', (event) => {
    event.preventDefault();
    if (client) client.end(true);
    setLink('Connecting…', false);
    client = mqtt.connect($('broker').value, {
      username: $('user').value, password: $('password').value,
      protocolVersion: 5, reconnectPeriod: 3000, connectTimeout: 8000,
    });
    client.on('connect', () => {
      setLink('Connected as ' + $('user').value, false);
      $('login').hidden = true;
      $('desk').hidden = false;
      client.subscribe(['kestrix/+/state', 'kestrix/+/reply'], { qos: 1 });
    });
    client.on('message', message);
    client.on('error', (error) => setLink('The broker cannot be reached: ' + error.message, true));
    client.on('offline', () => setLink('The broker cannot be reached; trying again', true));
    client.on('close', () => { if (!client.connected) setLink('The broker cannot be reached; trying again', true); });
  });
  for (const button of document.querySelectorAll('#actions button')) {
    button.addEventListener('click', () => act(button.dataset.action));
  }
  $('filter').addEventListener('change', render);
  $('sort').addEventListener('change', render);
  $('select-all').addEventListener('click', () => {
    for (const tile of document.querySelectorAll('#tiles .tile')) selected.add(tile.dataset.name);
    render();
  });
  $('select-none').addEventListener('click', () => { selected.clear(); render(); });
  // The time left counts down between reports: only those figures change.
  setInterval(() => {
    for (const tile of document.querySelectorAll('#tiles .tile.in-use')) {
      const entry = stations.get(tile.dataset.name);
      const shown = tile.querySelector('.left');
      const left = entry ? secondsLeft(entry) : null;
      if (shown && left !== null) shown.textContent = clock(left);
    }
  }, 1000);
})();
