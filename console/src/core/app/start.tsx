// Start-up: draw the application into the page's root element.
import { createRoot } from 'react-dom/client';
import { createAppStore } from '../store/store';
import { registerKits } from '../../kits/catalogue';
import { App } from './App';

async function unregisterServiceWorkers() {
  if (!('serviceWorker' in navigator)) return;
  const registrations = await navigator.serviceWorker.getRegistrations();
  await Promise.all(registrations.map((registration) => registration.unregister()));
}

export function start(): void {
  const root = document.getElementById('root');
  if (!root) throw new Error('Failed to find the root element');
  registerKits();
  const store = createAppStore();
  createRoot(root).render(<App store={store} />);
  void unregisterServiceWorkers().catch((error) => console.error('Could not unregister service workers', error));
}
