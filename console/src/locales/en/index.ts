// The catalog of this language: its sections merged in a fixed order (no key in two sections).
import createWizard from './createWizard';
import extend from './extend';
import general from './general';
import genApp from './genApp';
import kitCatalogue from './kitCatalogue';
import loading from './loading';
import lifecycle from './lifecycle';
import operations from './operations';
import server from './server';
import tree from './tree';
import resourceProperties from './resourceProperties';
import editProperties from './editProperties';
import db2 from './db2';
import jp1ajs from './jp1ajs';
import mq from './mq';
import mysql from './mysql';
import pgsql from './pgsql';
import sapdb from './sapdb';
import storageKits from './storageKits';
import netRaid from './netRaid';
import ip from './ip';
import ociVip from './ociVip';
import ec2 from './ec2';
import route53 from './route53';
import lbhc from './lbhc';
import oracle from './oracle';
import listener from './listener';
import pdb from './pdb';
import sybase from './sybase';
import sap from './sap';
import hana from './hana';
import drbd from './drbd';
import accessibility from './accessibility';

const catalog: Record<string, string> = {
  ...general, ...server, ...operations, ...tree, ...extend, ...genApp, ...resourceProperties, ...editProperties,
  ...createWizard, ...kitCatalogue, ...loading, ...lifecycle,
  ...pgsql, ...mysql, ...sapdb, ...db2, ...mq, ...jp1ajs,
  ...storageKits,
  ...netRaid,
  ...ip, ...ociVip, ...ec2, ...route53, ...lbhc,
  ...oracle, ...listener, ...pdb, ...sybase,
  ...sap, ...hana,
  ...drbd,
  ...accessibility,
};

export default catalog;
