// The public leaderboard: the three boards, and a ranked player's kept game played back move by
// move from the server's expansion of it. Every name is set as text, never as markup; the page
// keeps nothing in cookies or storage.
'use strict';

const BOARDS = ['today', 'thisWeek', 'allTime'];
const $ = (id) => document.getElementById(id);

const state = {
  boards: null, // the last boards fetched
  board: 'today',
  game: null, // {player, game} of the open game
  at: 0, // moves shown: 0 is the start, game.moves.length the end
  playing: false,
  speed: 2, // moves a second
  due: 0, // when the next move is shown, a requestAnimationFrame time
};

function el(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

async function fetchJson(url) {
  const reply = await fetch(url, { credentials: 'omit', cache: 'no-store' });
  let body = null;
  try {
    body = await reply.json();
  } catch (_) {
    body = null;
  }
  return { status: reply.status, body };
}

// ---- Boards ----

async function loadBoards() {
  const status = $('board-status');
  status.textContent = 'Loading the boards…';
  status.hidden = false;
  try {
    const { status: code, body } = await fetchJson('/api/leaderboards/boards');
    if (code !== 200 || !body) throw new Error(body && body.message ? body.message : 'HTTP ' + code);
    state.boards = body;
    showBoard();
  } catch (error) {
    status.textContent = 'The boards could not be loaded (' + error.message + '). Try Refresh.';
  }
}

function selectTab(board, focus) {
  state.board = board;
  for (const tab of document.querySelectorAll('[role=tab]')) {
    const selected = tab.dataset.board === board;
    tab.setAttribute('aria-selected', String(selected));
    tab.tabIndex = selected ? 0 : -1;
    if (selected && focus) tab.focus();
    if (selected) $('board-list').setAttribute('aria-labelledby', tab.id);
  }
  showBoard();
}

// Ties share a position (1, 1, 3), as the game shows them.
function positions(entries) {
  const out = [];
  entries.forEach((entry, i) => {
    out.push(i > 0 && entry.score === entries[i - 1].score ? out[i - 1] : i + 1);
  });
  return out;
}

function showBoard() {
  const rows = $('rows');
  rows.replaceChildren();
  if (!state.boards) return;
  const entries = state.boards[state.board] || [];
  const ranks = positions(entries);
  entries.forEach((entry, i) => {
    const item = el('li', 'row' + (ranks[i] <= 3 ? ' medal' + ranks[i] : ''));
    const link = el('a');
    link.href = '/?game=' + encodeURIComponent(entry.id);
    link.dataset.id = entry.id;
    link.append(el('span', 'rank', String(ranks[i])), el('span', 'name', entry.name),
      el('span', 'value', entry.score.toLocaleString('en-US')));
    link.setAttribute('aria-label', 'Position ' + ranks[i] + ', ' + entry.name + ', ' + entry.score);
    item.append(link);
    rows.append(item);
  });
  const status = $('board-status');
  status.hidden = entries.length > 0;
  status.textContent = entries.length ? '' : 'No one has played in this window yet.';
}

function onTabKey(event) {
  const i = BOARDS.indexOf(state.board);
  const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
  if (step) {
    event.preventDefault();
    selectTab(BOARDS[(i + step + BOARDS.length) % BOARDS.length], true);
  } else if (event.key === 'Home' || event.key === 'End') {
    event.preventDefault();
    selectTab(BOARDS[event.key === 'Home' ? 0 : BOARDS.length - 1], true);
  }
}

// ---- Addresses: / for the boards, /?game=ID for a game ----

function route() {
  const id = new URLSearchParams(location.search).get('game');
  if (id) openGame(id);
  else showBoards();
}

function go(url) {
  history.pushState(null, '', url);
  route();
}

function showBoards() {
  pause();
  state.game = null;
  $('game').hidden = true;
  $('boards').hidden = false;
  document.title = 'Tessera · Leaderboard';
  if (!state.boards) loadBoards();
}

// ---- A game ----

async function openGame(id) {
  pause();
  state.game = null;
  $('boards').hidden = true;
  $('game').hidden = false;
  $('player').hidden = true;
  $('game-title').textContent = 'Best game';
  const status = $('game-status');
  status.hidden = false;
  status.textContent = 'Loading the game…';
  let reply;
  try {
    reply = await fetchJson('/api/leaderboards/game?id=' + encodeURIComponent(id));
  } catch (error) {
    status.textContent = 'The game could not be loaded (' + error.message + ').';
    return;
  }
  if (new URLSearchParams(location.search).get('game') !== id) return; // left meanwhile
  if (reply.status !== 200 || !reply.body) {
    status.textContent = reply.status === 404 ? 'No game is kept for this player.'
      : 'The game could not be loaded' + (reply.body && reply.body.message ? ': ' + reply.body.message : '.');
    $('back').focus();
    return;
  }
  state.game = reply.body;
  status.hidden = true;
  status.textContent = '';
  $('game-title').textContent = reply.body.player.name;
  document.title = reply.body.player.name + ' · Tessera';
  buildBoard(reply.body.game);
  $('scrub').max = String(reply.body.game.moves.length);
  $('player').hidden = false;
  show(0);
  $('play').focus();
}

function buildBoard(game) {
  const board = $('board');
  board.replaceChildren();
  board.style.setProperty('--cols', game.cols);
  for (let i = 0; i < game.rows * game.cols; ++i) board.append(el('div', 'cell'));
}

function boardAt(game, at) {
  return at === 0 ? game.board : game.moves[at - 1].board;
}

// The board after `at` moves, the last move's blocks lit and its cleared lines flashing.
function show(at) {
  const { game } = state.game;
  state.at = Math.max(0, Math.min(at, game.moves.length));
  const text = boardAt(game, state.at);
  const cells = $('board').children;
  const last = state.at > 0 ? game.moves[state.at - 1] : null;
  const lit = new Set();
  const flashed = new Set();
  if (last) {
    for (const [r, c] of last.cells) lit.add(r * game.cols + c);
    for (const r of last.rows) for (let c = 0; c < game.cols; ++c) flashed.add(r * game.cols + c);
    for (const c of last.cols) for (let r = 0; r < game.rows; ++r) flashed.add(r * game.cols + c);
  }
  for (let i = 0; i < cells.length; ++i) {
    const ch = text[i];
    let name = ch === '.' ? 'cell' : 'cell gem g' + ch;
    if (flashed.has(i)) name += ' flash g' + (last ? last.colour : 0);
    else if (lit.has(i) && ch !== '.') name += ' lit';
    if (cells[i].className !== name) cells[i].className = name;
  }
  const score = last ? last.score : 0;
  $('score').textContent = score.toLocaleString('en-US');
  $('counter').textContent = state.at + ' / ' + game.moves.length;
  $('scrub').value = String(state.at);
  const points = $('points');
  points.textContent = last ? '+' + last.points + (last.lines > 1 ? ' · ' + last.lines + ' lines' : last.lines ? ' · 1 line' : '') : '';
  points.className = last && last.lines ? 'points big' : 'points';
  showTray(game);
  const end = state.at === game.moves.length;
  $('next').disabled = $('last').disabled = end;
  $('prev').disabled = $('first').disabled = state.at === 0;
  if (end && state.playing) pause();
}

// The set the next move takes its piece from, the pieces already played from it dimmed.
function showTray(game) {
  const tray = $('tray');
  const end = state.at === game.moves.length;
  const setIndex = end ? (game.moves.length ? game.moves[game.moves.length - 1].set : 0)
    : game.moves[state.at].set;
  const set = game.sets[setIndex];
  const used = new Set();
  for (let m = set ? set.firstMove : 0; m < state.at; ++m) used.add(game.moves[m].slot);
  const nextSlot = end ? -1 : game.moves[state.at].slot;
  tray.replaceChildren();
  for (let slot = 0; slot < 3; ++slot) {
    const place = el('div', 'slot');
    const piece = set && set.pieces.find((p) => p.slot === slot);
    if (piece && !used.has(slot)) {
      if (slot === nextSlot) place.classList.add('next');
      const rows = 1 + Math.max(...piece.cells.map((c) => c[0]));
      const cols = 1 + Math.max(...piece.cells.map((c) => c[1]));
      const grid = el('div', 'piece');
      grid.style.setProperty('--cols', cols);
      grid.style.setProperty('--rows', rows);
      for (const [r, c] of piece.cells) {
        const block = el('div', 'gem g' + piece.colour);
        block.style.gridRow = String(r + 1);
        block.style.gridColumn = String(c + 1);
        grid.append(block);
      }
      place.append(grid);
    }
    tray.append(place);
  }
  if (end) tray.append(el('p', 'over', game.over ? 'Game over' : 'Still going on'));
}

// ---- Playback ----

function play() {
  if (!state.game) return;
  if (state.at === state.game.game.moves.length) show(0);
  state.playing = true;
  state.due = performance.now() + 1000 / state.speed;
  $('play').textContent = '\u23f8';
  $('play').setAttribute('aria-label', 'Pause');
  requestAnimationFrame(tick);
}

function pause() {
  state.playing = false;
  $('play').textContent = '\u25b6';
  $('play').setAttribute('aria-label', 'Play');
}

// Moves are shown on frame boundaries at the chosen rate; a late frame catches up by one move
// at a time, so the counter never jumps.
function tick(now) {
  if (!state.playing || !state.game) return;
  if (now >= state.due) {
    show(state.at + 1);
    state.due = Math.max(state.due + 1000 / state.speed, now);
  }
  if (state.playing) requestAnimationFrame(tick);
}

function step(by) {
  pause();
  show(state.at + by);
}

function onGameKey(event) {
  if ($('game').hidden || !state.game) {
    if (event.key === 'Escape' && !$('game').hidden) go('/');
    return;
  }
  const target = event.target;
  const inControl = target instanceof HTMLSelectElement || target instanceof HTMLInputElement;
  const actions = {
    ' ': () => (state.playing ? pause() : play()),
    ArrowRight: () => step(1),
    ArrowLeft: () => step(-1),
    Home: () => step(-Infinity),
    End: () => step(Infinity),
    Escape: () => go('/'),
  };
  const action = actions[event.key];
  if (!action || (inControl && event.key !== 'Escape')) return;
  if (event.key === ' ' && target instanceof HTMLButtonElement && target.id !== 'play') return;
  event.preventDefault();
  action();
}

function init() {
  for (const tab of document.querySelectorAll('[role=tab]')) {
    tab.addEventListener('click', () => selectTab(tab.dataset.board, false));
    tab.addEventListener('keydown', onTabKey);
  }
  $('refresh').addEventListener('click', loadBoards);
  $('rows').addEventListener('click', (event) => {
    const link = event.target.closest('a[data-id]');
    if (!link || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    go(link.href);
  });
  for (const link of [$('back'), $('home')]) {
    link.addEventListener('click', (event) => {
      event.preventDefault();
      go('/');
    });
  }
  $('play').addEventListener('click', () => (state.playing ? pause() : play()));
  $('prev').addEventListener('click', () => step(-1));
  $('next').addEventListener('click', () => step(1));
  $('first').addEventListener('click', () => step(-Infinity));
  $('last').addEventListener('click', () => step(Infinity));
  $('scrub').addEventListener('input', () => {
    pause();
    show(Number($('scrub').value));
  });
  $('speed').addEventListener('change', () => {
    state.speed = Number($('speed').value);
    state.due = performance.now() + 1000 / state.speed;
  });
  document.addEventListener('keydown', onGameKey);
  window.addEventListener('popstate', route);
  route();
}

init();
