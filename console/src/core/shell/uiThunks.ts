// Settings kept in browser storage, and the available addresses of the path form.
import { getAvailableIps } from '../api/clusterRequests';
import { notifyFailure } from '../notifications/notify';
import { readItem, writeItem } from '../storage/browserStorage';
import { AUTO_REFRESH, AUTO_REFRESH_INTERVAL, CURRENT_THEME_NAME, CUSTOM_THEMES } from '../storage/keys';
import { createAppAsyncThunk } from '../store/appThunk';
import { BUILT_IN_THEME_NAMES, DEFAULT_THEME_NAME, type CustomThemes } from './themes/themeTypes';

const DEFAULT_INTERVAL = 15;

export const fetchCurrentTheme = createAppAsyncThunk('ui/fetchCurrentTheme', async () => {
  return readItem(CURRENT_THEME_NAME) ?? DEFAULT_THEME_NAME;
});

export const saveCurrentTheme = createAppAsyncThunk('ui/saveCurrentTheme', async (name: string, { getState }) => {
  const known = [...BUILT_IN_THEME_NAMES, ...Object.keys(getState().ui.customThemes)];
  if (!known.includes(name)) throw new Error(`theme not found: ${name}`);
  writeItem(CURRENT_THEME_NAME, name);
  return name;
});

/** Custom themes; unreadable storage content counts as none. */
export function parseCustomThemes(text: string | null): CustomThemes {
  if (!text) return {};
  try {
    const parsed = JSON.parse(text) as unknown;
    if (!parsed || typeof parsed !== 'object' || Array.isArray(parsed)) return {};
    const themes: CustomThemes = {};
    for (const [name, record] of Object.entries(parsed as Record<string, unknown>)) {
      const candidate = record as { primary?: unknown; resourceColor?: unknown };
      if (candidate && typeof candidate.primary === 'string') {
        themes[name] = {
          primary: candidate.primary,
          resourceColor: candidate.resourceColor && typeof candidate.resourceColor === 'object'
            ? (candidate.resourceColor as Record<string, string>) : undefined,
        };
      }
    }
    return themes;
  } catch {
    return {};
  }
}

export const fetchCustomThemes = createAppAsyncThunk('ui/fetchCustomThemes', async () =>
  parseCustomThemes(readItem(CUSTOM_THEMES)));

export const saveCustomThemes = createAppAsyncThunk('ui/saveCustomThemes', async (themes: CustomThemes) => {
  writeItem(CUSTOM_THEMES, JSON.stringify(themes));
  return themes;
});

/** "true" or "false"; absent means off; anything else is refused. */
export function parseAutoRefresh(text: string | null): boolean {
  if (text === null || text === 'false') return false;
  if (text === 'true') return true;
  throw new Error(`invalid autoRefresh in local storage: ${text}`);
}

export const fetchAutoRefresh = createAppAsyncThunk('ui/fetchAutoRefresh', async () =>
  parseAutoRefresh(readItem(AUTO_REFRESH)));

export const saveAutoRefresh = createAppAsyncThunk('ui/saveAutoRefresh', async (on: boolean) => {
  writeItem(AUTO_REFRESH, on ? 'true' : 'false');
  return on;
});

/** Whole seconds; absent or unreadable gives the default. */
export function parseAutoRefreshInterval(text: string | null): number {
  const seconds = text === null ? NaN : Number(text);
  return Number.isInteger(seconds) && seconds > 0 ? seconds : DEFAULT_INTERVAL;
}

export const fetchAutoRefreshInterval = createAppAsyncThunk('ui/fetchAutoRefreshInterval', async () =>
  parseAutoRefreshInterval(readItem(AUTO_REFRESH_INTERVAL)));

export const saveAutoRefreshInterval = createAppAsyncThunk('ui/saveAutoRefreshInterval', async (seconds: number) => {
  writeItem(AUTO_REFRESH_INTERVAL, String(seconds));
  return seconds;
});

/** The address list of a /commpath/available-ip answer. */
export function availableIpList(answer: unknown): string[] {
  if (Array.isArray(answer)) return answer.map(String);
  if (answer && typeof answer === 'object') {
    const list = Object.values(answer as Record<string, unknown>).find(Array.isArray);
    if (list) return (list as unknown[]).map(String);
  }
  return [];
}

export const fetchCommpathLocalAvailableIps = createAppAsyncThunk(
  'ui/fetchCommpathLocalAvailableIps',
  async (server: string, { dispatch, rejectWithValue }) => {
    try {
      return availableIpList(await getAvailableIps(server));
    } catch (failure) {
      notifyFailure(dispatch, 'FetchLocalAvailableIpFailed', failure, server);
      return rejectWithValue(String(failure));
    }
  },
);

export const fetchCommpathRemoteAvailableIps = createAppAsyncThunk(
  'ui/fetchCommpathRemoteAvailableIps',
  async (server: string, { dispatch, rejectWithValue }) => {
    try {
      return availableIpList(await getAvailableIps(server));
    } catch (failure) {
      notifyFailure(dispatch, 'FetchRemoteAvailableIpFailed', failure, server);
      return rejectWithValue(String(failure));
    }
  },
);
