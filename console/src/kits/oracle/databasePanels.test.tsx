// The panels of the Oracle database, listener, pluggable database and SAP ASE kits: the node's
// warning instead of details, list properties as one row each, the none backup server and the
// version as the node spells it.
import { createAppStore } from '../../core/store/store';
import { renderWithApp } from '../../test/renderWithApp';
import { ListenerPanel } from '../listener/ListenerPanel';
import { PdbPanel } from '../pdb/PdbPanel';
import { SybaseDescriptor } from '../sybase/SybaseDescriptor';
import { OraclePanel } from './OraclePanel';

const text = (id: string) => document.getElementById(id)?.textContent;
const show = (element: JSX.Element) => renderWithApp(element, createAppStore());
const oracle = { ark_id: { arkApp: 'database', arkType: 'oracle' }, oracle_home: '/u01/home', oracle_sid: 'PROD', db_auth: { db_user: 'qvmon', db_user_role: 'sysdba' } };

describe('database kit panels', () => {
  it('shows the Oracle details, or only the warning while the node gives one', () => {
    const { unmount } = show(<OraclePanel kitProperties={{ ...oracle, warning: null }} tag="ora" />);
    expect(text('oracleProperty_db_auth_db_user')).toBe('qvmon');
    expect(document.getElementById('oraclePropertiesWarning')).toBeNull();
    unmount();
    show(<OraclePanel kitProperties={{ ...oracle, warning: 'PROD is not open' }} tag="ora" />);
    expect(text('oraclePropertiesWarning')).toBe('PROD is not open');
    expect(document.getElementById('oracleProperty_oracle_home')).toBeNull();
  });

  it('shows a record of another kit as it came', () => {
    show(<OraclePanel kitProperties={{ ark_id: { arkApp: 'gen', arkType: 'app' } }} tag="x" />);
    expect(document.getElementById('unexpectedProperties')).not.toBeNull();
  });

  it('gives each protected listener and pluggable database a row, only the first labelled', () => {
    show(<ListenerPanel kitProperties={{ ark_id: { arkApp: 'database', arkType: 'listener' }, listener: ['L1', 'L2'] }} tag="l" />);
    expect([text('listenerProperty_listener_0'), text('listenerProperty_listener_1')]).toEqual(['L1', 'L2']);
    expect(text('listenerProperty_listener_0Label')).toBe('Protected Listeners');
    show(<PdbPanel kitProperties={{ ark_id: { arkApp: 'database', arkType: 'pdb' }, cdb: 'PROD', pdb: ['SALES', 'HR'] }} tag="p" />);
    expect([text('pdbProperty_cdb'), text('pdbProperty_pdb_0'), text('pdbProperty_pdb_1')]).toEqual(['PROD', 'SALES', 'HR']);
  });

  it('writes the SAP ASE version with dots and no backup server as None', () => {
    const Panel = new SybaseDescriptor().getKitPropertiesComponent();
    show(<Panel kitProperties={{ ark_id: { arkApp: 'database', arkType: 'sybase' }, backup_server: 'none', version: '16_0_SP04' }} tag="s" />);
    expect(text('sybaseProperty_Sybase_Version')).toBe('16.0.SP04');
    expect(text('sybaseProperty_Sybase_BackupServer')).toBe('None');
  });
});
