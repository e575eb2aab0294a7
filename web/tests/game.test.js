// The game in the browser (index.html), driven as a phone with the helpers of lib/harness.js.
// Pending until the app builds for the web; the names say what each will show.
import {test} from 'node:test';

const pending = 'the game module (build-web/index.html) is not built yet';

test('the game page loads and its canvas is not blank at 390x844', {todo: pending});
test('taps lead from the health screen to the menu and on to mission select', {todo: pending});
test('?scenario= runs a scenario file that wins mission 1', {todo: pending});
test('a reload keeps the mission that winning mission 1 unlocked', {todo: pending});
